/*
 * Rows the boat for a short spell and then opens the quiz, unless the boat is locked on the way.
 * LockBoat merely raises a flag, which Move reads at each step; a press clears it and starts the
 * row afresh. ShowTap and ShowSelection are bound by name and run apart from the rowing.
 */
#include "levels/prison/OnBoatBeforeShark.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/flow/Config.h"
#include "game/quizzes/QuizSection.h"
#include "levels/common/LevelKit.h"
#include "levels/common/TapHint.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(OnBoatBeforeShark);

void OnBoatBeforeShark::Bind(Engine::Binder& b) {
    b.Field("boat", boat);
    b.Field("tapHint", tapHint);
    b.Field("quizSection", quizSection);
    b.Field("selection", selection);
    b.Method("LockBoat", &OnBoatBeforeShark::LockBoat);
    b.Method("ShowTap", &OnBoatBeforeShark::ShowTap);
    b.Method("ShowSelection", &OnBoatBeforeShark::ShowSelection);
}

// The hint hides itself when it wakes.
void OnBoatBeforeShark::Start() {
    lockBoat = false;
    StartRoutine(Move());
}

// A boat locked during the movement moves no further and opens no quiz.
Engine::Routine OnBoatBeforeShark::Move() {
    // Holds a lock for the rest of this run, even if lockBoat is cleared meanwhile.
    bool locked = false;
    co_await Engine::MoveFor(MOVE_TIME, [this, &locked](float dt) {
        locked = locked || lockBoat;
        if (!locked) boat->transform.Translate(0, MOVE_SPEED * Config::LOCAL_SCALE * dt);
    });
    // Testing lockBoat again catches a lock set after the last step.
    if (locked || lockBoat) co_return;
    if (quizSection) quizSection->OpenQuiz();
}

void OnBoatBeforeShark::LockBoat() { lockBoat = true; }

void OnBoatBeforeShark::OnPointerDown(const Engine::PointerEvent&) {
    if (!lockBoat) return;
    lockBoat = false;
    // Ends the old run first, so two never row at once. The new run lasts its full second: a boat
    // locked after 0.5 s has gone 2 units and ends at 6, before the world scale.
    StopAllRoutines();
    StartRoutine(Move());
}

void OnBoatBeforeShark::ShowTap() { tapHint->Pulse(); }

void OnBoatBeforeShark::ShowSelection() { Level::ShowBoard(selection.Get()); }

}  // namespace Vorlund::Brackwater
