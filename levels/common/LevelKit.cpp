/*
 * Ends a level script's case by finding the Case around the script and calling its fail, next,
 * auto-next or success function. The outcome functions share one lookup that warns when there is
 * no case, and then they do nothing more.
 */
#include "levels/common/LevelKit.h"

#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"

namespace Vorlund::Brackwater::Level {

Case* CaseOf(const Engine::Component& script) {
    // The search begins at the script's own object, so a Case there wins over one on an ancestor.
    // A script without an object gets null.
    for (Engine::SceneObject* object = script.gameObject(); object; object = object->Parent())
        if (Case* found = object->GetComponent<Case>()) return found;
    return nullptr;
}

namespace {

Case* CaseOrSay(const Engine::Component& script) {
    Case* window = CaseOf(script);
    if (!window) Engine::Log::Warning("'{}' has no case to end", script.gameObject() ? script.gameObject()->name : "?");
    return window;
}

}  // namespace

void Fail(const Engine::Component& script, std::string_view failCode, std::string_view captionField) {
    Case* window = CaseOrSay(script);
    if (!window) return;
    // An empty field name asks for no caption, so it skips both the lookup and the warning.
    const std::string* caption = captionField.empty() ? nullptr : Config::FindCaption(captionField);
    if (!captionField.empty() && !caption) {
        // Kept between calls: insert reports true only for a name not yet in the set, so replaying
        // a level does not repeat the warning.
        static std::set<std::string, std::less<>> told;
        if (told.insert(std::string(captionField)).second)
            Engine::Log::Warning("'{}' names no caption; the fail shows none", captionField);
    }
    window->ShowFailPanel(failCode, caption ? *caption : std::string(), Case::LEVEL_FAIL_REWARD);
}

void Next(const Engine::Component& script, int32_t item) {
    if (Case* window = CaseOrSay(script)) window->NavigateNext(item);
}

void AutoNext(const Engine::Component& script) {
    if (Case* window = CaseOrSay(script)) window->AutoNext();
}

void Succeed(const Engine::Component& script) {
    if (Case* window = CaseOrSay(script)) window->ShowSuccessPanel();
}

void ShowBoard(Engine::SceneObject* board) {
    if (board) board->SetActive(true);
}

void HideBoard(Engine::SceneObject* board) {
    if (board) board->SetActive(false);
}

}  // namespace Vorlund::Brackwater::Level
