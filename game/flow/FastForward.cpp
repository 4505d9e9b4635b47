#include "game/flow/FastForward.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Case.h"
#include "game/profile/PlayOptions.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

TOLLYBROOK_COMPONENT(FastForward);

void FastForward::Bind(Engine::Binder& b) {
    b.Field("button", button);
    b.Field("highlight", highlight);
    b.Field("clockIcon", clockIcon);
    b.Method("Toggle", &FastForward::Toggle);
}

void FastForward::Start() {
    Signals::Get<BoardShownSignal>().AddListener(this, &FastForward::OnBoardShown);
    Signals::Get<ShowFailSignal>().AddListener(this, &FastForward::OnFail);
    Signals::Get<ShowSuccessSignal>().AddListener(this, &FastForward::OnSuccess);
    Signals::Get<SwitchCaseSignal>().AddListener(this, &FastForward::OnSwitch);
    listening = true;
}

void FastForward::OnDestroy() {
    SetEngaged(false);
    if (!listening) return;
    Signals::Get<BoardShownSignal>().RemoveListener(this, &FastForward::OnBoardShown);
    Signals::Get<ShowFailSignal>().RemoveListener(this, &FastForward::OnFail);
    Signals::Get<ShowSuccessSignal>().RemoveListener(this, &FastForward::OnSuccess);
    Signals::Get<SwitchCaseSignal>().RemoveListener(this, &FastForward::OnSwitch);
}

// Every step (three a frame while sped up). The outcome signals settle the case in the very
// step it comes; looking at the board here catches a board shown before this followed the case.
void FastForward::Update() {
    Engine::SceneObject* window = Stick::Navigator::CurrentWindow();
    Case* shown = window ? window->GetComponent<Case>() : nullptr;
    if (shown != watched.Get()) Follow(shown);
    if (!settled && window)
        if (Engine::SceneObject* board = window->Find(Case::SELECTION_CHILD); board && board->ActiveInHierarchy())
            Settle();
    if (button) button->SetActive(!settled && seen && PlayOptions::IsFastForwardOn());
    if (highlight) highlight->SetActive(engaged);
    if (clockIcon) clockIcon->SetActive(shown && PlayOptions::IsRelaxedTimingOn());
}

void FastForward::Follow(Case* window) {
    SetEngaged(false);
    watched = window;
    caseId = window ? window->GetCaseId() : std::string();
    settled = !window || !window->isNormalCase;
    seen = !settled && PlayOptions::IsSceneSeen(caseId);
}

void FastForward::Toggle() {
    if (settled || !seen || !PlayOptions::IsFastForwardOn()) return;
    SetEngaged(!engaged);
}

void FastForward::Settle() {
    if (settled) return;
    settled = true;
    SetEngaged(false);
    PlayOptions::MarkSceneSeen(caseId);
}

void FastForward::SetEngaged(bool on) {
    engaged = on;
    if (Engine::World* world = Engine::World::Current()) world->SetTimeScale(on ? PlayOptions::FAST_FORWARD_SCALE : 1);
}

// A board woken with its case window at creation (and hidden again) is no outcome.
void FastForward::OnBoardShown(const std::string& shownCaseId) {
    Case* window = watched.Get();
    if (!window || shownCaseId != caseId) return;
    if (Engine::SceneObject* board = window->gameObject()->Find(Case::SELECTION_CHILD); board && board->ActiveInHierarchy())
        Settle();
}

void FastForward::OnFail(const std::string&) { Settle(); }
void FastForward::OnSuccess(const std::string&) { Settle(); }
void FastForward::OnSwitch(const std::shared_ptr<const Stick::CaseData>&) { Settle(); }

}  // namespace Vorlund::Brackwater
