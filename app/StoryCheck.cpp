#include "app/StoryCheck.h"

#include <fmt/format.h>

#include <deque>
#include <map>
#include <memory>
#include <regex>
#include <set>

#include "engine/content/Binder.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/SceneObject.h"
#include "framework/types/CaseData.h"
#include "game/choices/ItemSelection.h"
#include "game/economy/MapItem.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"
#include "game/quizzes/QuizSection.h"
#include "levels/common/ILevelOutcomes.h"

namespace Vorlund::App {

namespace {

using Brackwater::LevelOutcome;

constexpr float SCRIPTED_ITEM_DELAY = 1000.0f;  // seconds

std::string PathOf(const Engine::SceneObject* object) {
    std::string path;
    for (; object; object = object->Parent()) path = path.empty() ? object->name : object->name + "/" + path;
    return path;
}

std::string TargetOf(const std::string& caseId, int32_t item) {
    return Brackwater::Config::RetargetCase(
        Brackwater::Config::GetTargetCase(Stick::CaseData(caseId, item, Stick::CASE_TYPE::NONE)));
}

struct Edge {
    std::string target;
    std::string path;    // the object that leads there
    std::string reason;  // how, for the report
};

// What one case window can lead to, and what it names that must exist.
struct CaseReading {
    std::vector<Edge> cases;
    std::vector<Edge> popups;
    std::vector<StoryCheck::Fail> fails;
    std::vector<std::string> problems;
};

void Read(const Engine::SceneObject& object, const std::string& caseId, CaseReading& reading) {
    const std::string path = PathOf(&object);
    for (const auto& component : object.Components()) {
        // An item whose scene ends the case itself waits longer than any scene for its own leave.
        if (const auto* item = dynamic_cast<const Brackwater::ItemSelection*>(component.get());
            item && item->delay < SCRIPTED_ITEM_DELAY)
            reading.cases.push_back({TargetOf(caseId, item->GetItemId()), path, fmt::format("item {}", item->GetItemId())});
        if (const auto* quiz = dynamic_cast<const Brackwater::QuizSection*>(component.get()); quiz && !quiz->quiz.empty())
            reading.popups.push_back({quiz->quiz, path, "its quiz"});
        if (const auto* script = dynamic_cast<const Brackwater::ILevelOutcomes*>(component.get())) {
            std::vector<LevelOutcome> outcomes;
            script->ListOutcomes(outcomes);
            for (const LevelOutcome& o : outcomes) {
                switch (o.kind) {
                    case LevelOutcome::KIND::NEXT:
                        reading.cases.push_back({TargetOf(caseId, o.item), path, fmt::format("going on with item {}", o.item)});
                        break;
                    case LevelOutcome::KIND::JUMP:
                        reading.cases.push_back({Brackwater::Config::RetargetCase(o.target), path, "a jump"});
                        break;
                    case LevelOutcome::KIND::POPUP:
                        reading.popups.push_back({o.target, path, "opening a popup"});
                        break;
                    case LevelOutcome::KIND::FAIL: {
                        const std::string* caption =
                            o.captionField.empty() ? nullptr : Brackwater::Config::FindCaption(o.captionField);
                        if (!o.captionField.empty() && !caption)
                            reading.problems.push_back(
                                fmt::format("{}: fail '{}' names no caption '{}'", path, o.failCode, o.captionField));
                        reading.fails.push_back({caseId, o.failCode, caption ? *caption : std::string()});
                        break;
                    }
                    case LevelOutcome::KIND::SUCCESS:
                        break;
                }
            }
        }
    }
    for (const auto& child : object.Children()) Read(*child, caseId, reading);
}

}  // namespace

bool StoryCheck::IsCaseName(const std::string& name) {
    static const std::regex caseName(R"((0|C\d+)(\.\d+)*)");
    return std::regex_match(name, caseName);
}

std::vector<std::string> StoryCheck::Problems(const std::vector<std::string>& templateNames) {
    const std::set<std::string> names(templateNames.begin(), templateNames.end());
    std::vector<std::string> problems;
    std::map<std::string, std::vector<std::string>> leadsTo;  // case -> cases
    std::map<std::string, std::string> files;
    std::map<int32_t, std::string> numbered;  // case number -> the first template with it
    for (const std::string& name : templateNames) {
        if (!IsCaseName(name)) continue;
        std::unique_ptr<Engine::Template> parsed;
        try {
            parsed = Engine::TemplateLibrary::Parse(name);
        } catch (const Engine::TemplateError&) {
            continue;  // the template check reports it
        }
        files[name] = parsed->File();
        const auto built = parsed->Build();
        // Analytics trace a case by its number, so two cases with one number read as one.
        if (const auto* window = built->GetComponent<Brackwater::Case>()) {
            const auto [first, fresh] = numbered.emplace(window->GetDescription(), parsed->File());
            if (!fresh)
                problems.push_back(fmt::format("{}: case number {} is also {}'s", parsed->File(), window->GetDescription(),
                                               first->second));
        }
        CaseReading reading;
        Read(*built, name, reading);
        for (const std::string& p : reading.problems) problems.push_back(parsed->File() + ": " + p);
        for (const Edge& e : reading.cases) {
            leadsTo[name].push_back(e.target);
            if (!names.count(e.target))
                problems.push_back(fmt::format("{}: {}: {} leads to '{}', which has no template", parsed->File(), e.path,
                                               e.reason, e.target));
        }
        for (const Edge& e : reading.popups)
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
                const std::string target = Brackwater::Config::RetargetCase(chapter->caseIndex);
                chapters.push_back(target);
                if (!names.count(target)) {
                    problems.push_back(fmt::format("{}: {}: chapter '{}' opens no case", map->File(),
                                                   PathOf(chapter->gameObject()), chapter->caseIndex));
                    continue;
                }
                // A chapter's case starts the chapter: it resets the map's path and counts a discovery.
                try {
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
        const std::string at = next.front();
        next.pop_front();
        for (const std::string& to : leadsTo[at])
            if (reached.insert(to).second) next.push_back(to);
    }
    for (const auto& [name, file] : files)
        if (!reached.count(name)) problems.push_back(fmt::format("{}: {}: not reachable from {}", file, name, FIRST_CASE));
    return problems;
}

std::vector<StoryCheck::Fail> StoryCheck::Fails(const std::vector<std::string>& templateNames) {
    std::vector<Fail> fails;
    for (const std::string& name : templateNames) {
        if (!IsCaseName(name)) continue;
        try {
            CaseReading reading;
            Read(*Engine::TemplateLibrary::Parse(name)->Build(), name, reading);
            fails.insert(fails.end(), reading.fails.begin(), reading.fails.end());
        } catch (const Engine::TemplateError&) {
            // the template check reports it
        }
    }
    return fails;
}

}  // namespace Vorlund::App
