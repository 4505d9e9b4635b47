/*
 * Builds each case template, reads its exits into a graph and reports what leads nowhere. The
 * first pass records every parsed case's file and outgoing cases, checking numbers, captions and
 * targets on the way. The map's chapters are then held against the same set of names, and last a
 * breadth-first walk from the first case finds the cases it did not reach. A template that fails
 * to parse adds no exits to the graph.
 */
#include "app/StoryCheck.h"

#include <fmt/format.h>

#include <deque>
#include <map>
#include <memory>
#include <set>

#include "engine/content/Binder.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/SceneObject.h"
#include "game/economy/MapItem.h"
#include "game/flow/Case.h"
#include "game/flow/CaseReading.h"
#include "game/flow/Config.h"

namespace Vorlund::App {

using Brackwater::CaseReading;

std::vector<std::string> StoryCheck::Problems(const std::vector<std::string>& templateNames) {
    const std::set<std::string> names(templateNames.begin(), templateNames.end());
    std::vector<std::string> problems;
    std::map<std::string, std::vector<std::string>> leadsTo;  // case -> cases
    std::map<std::string, std::string> files;
    std::map<int32_t, std::string> numbered;  // case number -> the first template with it
    for (const std::string& name : templateNames) {
        if (!CaseReading::IsCaseName(name)) continue;
        std::unique_ptr<Engine::Template> parsed;
        try {
            parsed = Engine::TemplateLibrary::Parse(name);
        } catch (const Engine::TemplateError&) {
            continue;  // the template check reports it
        }
        // Recorded after the parse, so a case that does not parse is not reported as unreachable
        // as well.
        files[name] = parsed->File();
        const auto built = parsed->Build();
        // Analytics trace a case by its number, so two cases with one number read as one.
        if (const auto* window = built->GetComponent<Brackwater::Case>()) {
            // emplace leaves an existing entry alone, so `first` is then the template that took
            // the number. Of three cases numbered 7, the second and third each get a line naming
            // the first.
            const auto [first, fresh] = numbered.emplace(window->GetDescription(), parsed->File());
            if (!fresh)
                problems.push_back(fmt::format("{}: case number {} is also {}'s", parsed->File(), window->GetDescription(),
                                               first->second));
        }
        const CaseReading reading = CaseReading::Of(*built, name);
        for (const CaseReading::Fail& f : reading.fails)
            if (!f.captionField.empty() && !Brackwater::Config::FindCaption(f.captionField))
                problems.push_back(fmt::format("{}: {}: fail '{}' names no caption '{}'", parsed->File(), f.path, f.code,
                                               f.captionField));
        for (const CaseReading::Edge& e : reading.cases) {
            // Kept even when the target has no template: the walk may visit such a name, but the
            // last loop reports names from `files` alone.
            leadsTo[name].push_back(e.target);
            if (!names.count(e.target))
                problems.push_back(fmt::format("{}: {}: {} leads to '{}', which has no template", parsed->File(), e.path,
                                               e.reason, e.target));
        }
        for (const CaseReading::Edge& e : reading.popups)
            if (!names.count(e.target))
                problems.push_back(fmt::format("{}: {}: {} '{}' has no template", parsed->File(), e.path, e.reason, e.target));
    }
    // The map opens chapters of its own accord.
    std::vector<std::string> chapters;
    if (names.count(MAP)) {
        try {
            const auto map = Engine::TemplateLibrary::Parse(MAP);
            const auto built = map->Build();
            for (const Brackwater::MapItem* chapter : built->GetComponentsInChildren<Brackwater::MapItem>(true)) {
                // The lookup uses the retargeted name, while the problem line quotes the index as
                // the map has it.
                const std::string target = Brackwater::Config::RetargetCase(chapter->caseIndex);
                chapters.push_back(target);
                if (!names.count(target)) {
                    problems.push_back(fmt::format("{}: {}: chapter '{}' opens no case", map->File(),
                                                   CaseReading::PathOf(chapter->gameObject()), chapter->caseIndex));
                    continue;
                }
                // A chapter's case starts the chapter: it resets the map's path and counts a discovery.
                try {
                    // Has its own try, so a chapter that does not parse is passed over and the
                    // loop goes on to the next.
                    const auto opened = Engine::TemplateLibrary::Parse(target);
                    const auto root = opened->Build();
                    const auto* window = root->GetComponent<Brackwater::Case>();
                    if (!window || !window->isMapCase || !window->isStartCase)
                        problems.push_back(fmt::format("{}: {}: the map's chapter, but not a map and start case",
                                                       opened->File(), target));
                } catch (const Engine::TemplateError&) {
                }
            }
        } catch (const Engine::TemplateError&) {
        }
    }
    std::set<std::string> reached{FIRST_CASE};
    std::deque<std::string> next{FIRST_CASE};
    while (!next.empty()) {
        // A copy, because pop_front destroys the element it is read from.
        const std::string at = next.front();
        next.pop_front();
        // A case without exits gets an empty list from operator[]. insert() tells whether a name
        // is new, so each is queued once and a circle such as C0 to C1 to C0 ends.
        for (const std::string& to : leadsTo[at])
            if (reached.insert(to).second) next.push_back(to);
    }
    for (const auto& [name, file] : files)
        if (!reached.count(name)) problems.push_back(fmt::format("{}: {}: not reachable from {}", file, name, FIRST_CASE));
    return problems;
}

}  // namespace Vorlund::App
