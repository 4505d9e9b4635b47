/*
 * Speeds up the world's time in a case the player has seen before, by the toggle button or by
 * holding a press, until the case reaches its outcome. Update compares the navigator's current
 * window with the watched case, and Follow resets the state for a new one. The outcome signals and
 * the board check all end in Settle, which stops the speed-up and marks the scene as seen. Time
 * scale changes go through SetEngaged.
 */
#include "game/flow/FastForward.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/visual/Screen.h"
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
    // Comes before the early return because the time scale belongs to the world and would
    // otherwise stay raised after this component is gone.
    SetEngaged(false);
    // Start may not have run, in which case there are no listeners to remove.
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
    // Follow comes before the board check, so a board already showing settles the new case and not
    // the previous one.
    if (shown != watched.Get()) Follow(shown);
    if (!settled && window)
        if (Engine::SceneObject* board = window->Find(Case::SELECTION_CHILD); board && board->ActiveInHierarchy())
            Settle();
    FollowHold();
    if (button) button->SetActive(!settled && seen && fastForwardOn);
    if (highlight) highlight->SetActive(engaged);
    if (clockIcon) clockIcon->SetActive(shown && shown->isNormalCase && relaxedTimingOn);
}

void FastForward::Follow(Case* window) {
    SetEngaged(false);
    watched = window;
    caseId = window ? window->GetCaseId() : std::string();
    // With no window, or one that is not a normal case, the state starts out settled; Settle then
    // returns at once and no scene is marked as seen.
    settled = !window || !window->isNormalCase;
    seen = !settled && PlayOptions::IsSceneSeen(caseId);
    // These copies drive the button and the clock icon for the whole case, while Toggle and
    // FollowHold ask PlayOptions again at the moment of use.
    fastForwardOn = PlayOptions::IsFastForwardOn();
    relaxedTimingOn = PlayOptions::IsRelaxedTimingOn();
}

void FastForward::Toggle() {
    if (settled || !seen || !PlayOptions::IsFastForwardOn()) return;
    SetEngaged(!engaged);
}

// Reads the input system, not Input's getters: those mark the press as a script's.
void FastForward::FollowHold() {
    Engine::World* world = Engine::World::Current();
    if (!world) return;
    const Engine::InputSystem& input = world->System<Engine::InputSystem>();
    // A press serial arms the hold once. After a drag, a claim or an outcome has cancelled it, the
    // same press cannot arm it again.
    if (input.IsHeld() && input.PressSerial() != holdPress) {
        holdPress = input.PressSerial();
        holdCandidate = true;
        holdFrom = Engine::Time::Now();
    }
    const float slop = HOLD_SLOP * static_cast<float>(Engine::Screen::Width());
    if (holdCandidate &&
        (!input.IsHeld() || input.PressClaimed() || (input.Position() - input.PressPosition()).Length() > slop))
        holdCandidate = false;
    // Only a speed-up begun by holding ends with the press; one begun by Toggle has held false and
    // goes on.
    if (held && !holdCandidate) SetEngaged(false);
    if (!holdCandidate || engaged || settled || !seen || !PlayOptions::IsFastForwardOn()) return;
    // The small tolerance keeps rounding in the clock from delaying a hold that has just reached
    // HOLD_TIME.
    if (Engine::Time::Now() - holdFrom < HOLD_TIME - 1e-6) return;
    SetEngaged(true);
    // Must follow SetEngaged, which clears held; in the other order, letting go would not end the
    // speed-up.
    held = true;
}

void FastForward::Settle() {
    // One case can report several outcomes, such as its board and then a switch; only the first
    // counts.
    if (settled) return;
    settled = true;
    SetEngaged(false);
    holdCandidate = false;  // the press that sped this case up is spent; the next case waits for a new one
    // Read by Follow the next time this case opens. The current seen flag is left alone, so a
    // first viewing cannot be sped up.
    PlayOptions::MarkSceneSeen(caseId);
}

void FastForward::SetEngaged(bool on) {
    engaged = on;
    held = false;
    if (Engine::World* world = Engine::World::Current()) world->SetTimeScale(on ? PlayOptions::FAST_FORWARD_SCALE : 1);
}

// A board woken with its case window at creation (and hidden again) is no outcome.
void FastForward::OnBoardShown(const std::string& shownCaseId) {
    Case* window = watched.Get();
    // A board that belongs to another case must not settle the one being followed.
    if (!window || shownCaseId != caseId) return;
    if (Engine::SceneObject* board = window->gameObject()->Find(Case::SELECTION_CHILD); board && board->ActiveInHierarchy())
        Settle();
}

void FastForward::OnFail(const std::string&) { Settle(); }
void FastForward::OnSuccess(const std::string&) { Settle(); }
// Leaving the case counts as an outcome as well, even if its board never appeared.
void FastForward::OnSwitch(const std::shared_ptr<const Stick::CaseData>&) { Settle(); }

}  // namespace Vorlund::Brackwater
