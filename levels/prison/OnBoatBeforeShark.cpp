#include "levels/prison/OnBoatBeforeShark.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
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

void OnBoatBeforeShark::Start() {
    tapHint->StopPulses();
    lockBoat = false;
    StartRoutine(Move());
}

// Checks the lock before every step: a locked boat moves no further and opens no quiz.
Engine::Routine OnBoatBeforeShark::Move() {
    float elapsed = 0;
    while (elapsed < MOVE_TIME) {
        if (lockBoat) co_return;
        const float dt = Engine::Time::DeltaTime();
        elapsed += dt;
        boat->transform.Translate(0, MOVE_SPEED * Config::LOCAL_SCALE * dt);
        co_await Engine::NextFrame();
    }
    if (lockBoat) co_return;
    if (quizSection) quizSection->OpenQuiz();
}

void OnBoatBeforeShark::LockBoat() { lockBoat = true; }

void OnBoatBeforeShark::OnPointerDown(const Engine::PointerEvent&) {
    if (!lockBoat) return;
    lockBoat = false;
    StopAllRoutines();
    StartRoutine(Move());
}

void OnBoatBeforeShark::ShowTap() { tapHint->Pulse(); }

void OnBoatBeforeShark::ShowSelection() { Level::ShowBoard(selection.Get()); }

}  // namespace Vorlund::Brackwater
