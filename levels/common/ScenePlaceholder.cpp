/*
 * Waits for the set time after the scene starts, then ends the case in the way the bound outcome
 * text names. An outcome text it does not know only logs a warning, and the case stays open.
 */
#include "levels/common/ScenePlaceholder.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(ScenePlaceholder);

void ScenePlaceholder::Bind(Engine::Binder& b) {
    b.Field("outcome", outcome);
    b.Field("after", after);
    b.Field("item", item);
    b.Field("failCode", failCode);
    b.Field("caption", caption);
    b.Field("selection", selection);
}

void ScenePlaceholder::Start() {
    // Checked before the wait, so a wrong caption name is logged at once; End then falls back to
    // an empty caption.
    if (outcome == "fail" && !caption.empty() && !Config::FindCaption(caption))
        Engine::Log::Warning("'{}' names no caption; the fail shows none", caption);
    StartRoutine(Play());
}

Engine::Routine ScenePlaceholder::Play() {
    co_await Engine::Wait(after);
    End();
}

void ScenePlaceholder::End() {
    // Looks on this object only, unlike Level::CaseOf, which also climbs to the ancestors.
    Case* window = GetComponent<Case>();
    // The board needs no case, so it is handled before the missing-case test.
    if (outcome == "board") {
        if (selection) selection->SetActive(true);
    } else if (!window) {
        Engine::Log::Warning("'{}' has no case to end", Owner().name);
    } else if (outcome == "next") {
        window->NavigateNext(item);
    } else if (outcome == "fail") {
        const std::string* text = Config::FindCaption(caption);
        window->ShowFailPanel(failCode, text ? *text : std::string(), Case::LEVEL_FAIL_REWARD);
    } else if (outcome == "success") {
        window->ShowSuccessPanel();
    } else {
        Engine::Log::Warning("unknown outcome '{}' on '{}'", outcome, Owner().name);
    }
}

}  // namespace Vorlund::Brackwater
