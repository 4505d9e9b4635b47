/*
 * Walks a built scene tree and records where it can lead: cases, popups, fails and a count of
 * successes. Of starts with an empty reading and Read fills it, taking an object's components
 * before its children, so entries keep tree order. Case targets pass through Config's retarget
 * table, so an edge names the window that opens, not the raw computed id.
 */
#include "game/flow/CaseReading.h"

#include <fmt/format.h>

#include <cstdint>
#include <regex>

#include "engine/core/SceneObject.h"
#include "framework/types/CaseData.h"
#include "game/choices/ItemSelection.h"
#include "game/flow/Config.h"
#include "game/flow/ILevelOutcomes.h"
#include "game/quizzes/QuizSection.h"

namespace Vorlund::Brackwater {

namespace {

// An item whose scene ends the case itself waits longer than any scene for its own leave.
constexpr float SCRIPTED_ITEM_DELAY = 1000.0f;  // seconds

// Item 1 of "C0" computes to "C0.1", which the table turns into "C1"; item 4 gives "C0.4", which
// has no entry and stays as it is.
std::string TargetOf(const std::string& caseId, int32_t item) {
    return Config::RetargetCase(Config::GetTargetCase(Stick::CaseData(caseId, item, Stick::CASE_TYPE::NONE)));
}

void Read(const Engine::SceneObject& object, const std::string& caseId, CaseReading& reading) {
    const std::string path = CaseReading::PathOf(&object);
    for (const auto& component : object.Components()) {
        // An item at or past SCRIPTED_ITEM_DELAY adds no edge here; its way on gets into the
        // reading only through a script's outcomes.
        if (const auto* item = dynamic_cast<const ItemSelection*>(component.get());
            item && item->delay < SCRIPTED_ITEM_DELAY)
            reading.cases.push_back({TargetOf(caseId, item->GetItemId()), path, fmt::format("item {}", item->GetItemId())});
        if (const auto* quiz = dynamic_cast<const QuizSection*>(component.get()); quiz && !quiz->quiz.empty())
            reading.popups.push_back({quiz->quiz, path, "its quiz"});
        // A cast across to the interface, so a component of whatever class takes part by
        // implementing ILevelOutcomes.
        const auto* script = dynamic_cast<const ILevelOutcomes*>(component.get());
        if (!script) continue;
        std::vector<LevelOutcome> outcomes;
        script->ListOutcomes(outcomes);
        for (const LevelOutcome& o : outcomes) {
            switch (o.kind) {
                case LevelOutcome::KIND::NEXT:
                    reading.cases.push_back({TargetOf(caseId, o.item), path, fmt::format("going on with item {}", o.item)});
                    break;
                case LevelOutcome::KIND::JUMP:
                    // A jump already holds a full case id, so it is retargeted without an item
                    // number being appended.
                    reading.cases.push_back({Config::RetargetCase(o.target), path, "a jump"});
                    break;
                case LevelOutcome::KIND::POPUP:
                    reading.popups.push_back({o.target, path, "opening a popup"});
                    break;
                case LevelOutcome::KIND::FAIL:
                    reading.fails.push_back({o.failCode, o.captionField, path});
                    break;
                case LevelOutcome::KIND::SUCCESS:
                    ++reading.successes;
                    break;
            }
        }
    }
    for (const auto& child : object.Children()) Read(*child, caseId, reading);
}

}  // namespace

bool CaseReading::IsCaseName(const std::string& name) {
    // regex_match must cover the whole name: "0.2.1" and "C16.3" pass, while "C16." and "12" do
    // not. Being static, the pattern is compiled once.
    static const std::regex caseName(R"((0|C\d+)(\.\d+)*)");
    return std::regex_match(name, caseName);
}

std::string CaseReading::PathOf(const Engine::SceneObject* object) {
    std::string path;
    // Climbs from the object to its topmost parent, putting each name in front; a null object
    // gives an empty path.
    for (; object; object = object->Parent()) path = path.empty() ? object->name : object->name + "/" + path;
    return path;
}

CaseReading CaseReading::Of(const Engine::SceneObject& root, const std::string& caseId) {
    CaseReading reading;
    Read(root, caseId, reading);
    return reading;
}

}  // namespace Vorlund::Brackwater
