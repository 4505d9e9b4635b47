/*
 * Counts the taps on one policeman and reports the result to Q3Quiz. Each tap may fail the quiz,
 * change IsAlive, and then ask the quiz to check for a win, which reads IsAlive of every
 * policeman. The tap also updates the counter text and, while the quiz goes on, plays a short
 * punch.
 */
#include "game/quizzes/Q3Police.h"

#include <fmt/format.h>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/visual/Text.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/quizzes/Q3Quiz.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Q3Police);

namespace {
constexpr float SHOT_PICTURE_TIME = 0.2f;
constexpr float PUNCH_TIME = 0.3f;
const Engine::Vector3 PUNCHED_SCALE{-0.75f, 0.75f, 1};
// The negative x mirrors the figure; both scales carry it, so the punch changes the size without
// turning him round.
const Engine::Vector3 REST_SCALE{-0.7f, 0.7f, 1};
}  // namespace

void Q3Police::Bind(Engine::Binder& b) {
    b.Field("q3Quiz", q3Quiz);
    b.Field("firstPolice", firstPolice);
    b.Field("ObjShotPic", ObjShotPic);
    b.Field("shotText", shotText);
    b.Method("Shot", &Q3Police::Shot);
}

void Q3Police::Start() {
    IsAlive = true;
    if (Engine::Text* text = shotText.Get()) text->gameObject()->SetActive(false);
    if (Engine::SceneObject* picture = ObjShotPic.Get()) picture->SetActive(false);
}

void Q3Police::OnPointerDown(const Engine::PointerEvent&) { Shot(); }

void Q3Police::Shot() {
    Q3Quiz* quiz = q3Quiz.Get();
    if (!quiz || quiz->IsFinished) return;
    // A tap while the first policeman stands loses at once, yet it is still counted, shown and
    // heard below.
    if (Q3Police* first = firstPolice.Get(); first && first->IsAlive) quiz->SetFail();

    ++shotTimes;
    if (Engine::Text* text = shotText.Get()) {
        text->text = fmt::format("{} shots", shotTimes);
        text->gameObject()->SetActive(true);
    }
    Stick::Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BODY_HITTING);
    // SetFail above may have finished the quiz, and then IsAlive stays as it was.
    if (!quiz->IsFinished) {
        // The fifth tap makes shotTimes 5 and he falls; a sixth makes it 6, so he stands again and
        // the quiz fails.
        if (shotTimes == SHOTS_FOR_DIE) {
            IsAlive = false;
        } else if (shotTimes > SHOTS_FOR_DIE) {
            IsAlive = true;
            quiz->SetFail();
        }
    }
    quiz->CheckSuccess();
    if (Owner().ActiveInHierarchy() && !quiz->IsFinished) {
        // A quick second tap starts the punch over rather than fight the one under way.
        StopRoutine(feedback);
        // The scaling runs apart from the routine, so stopping the routine alone would leave it
        // going.
        Engine::Tween::Kill(&Owner());
        feedback = StartRoutine(HitFeedback());
    }
}

// The picture hides at 0.2 seconds, the remaining 0.1 lets the punch reach full size at 0.3, and
// the way back takes another 0.3.
Engine::Routine Q3Police::HitFeedback() {
    if (Engine::SceneObject* picture = ObjShotPic.Get()) picture->SetActive(true);
    Engine::Tween::Scale(Owner(), PUNCHED_SCALE, PUNCH_TIME);
    co_await Engine::Wait(SHOT_PICTURE_TIME);
    if (Engine::SceneObject* picture = ObjShotPic.Get()) picture->SetActive(false);
    co_await Engine::Wait(PUNCH_TIME - SHOT_PICTURE_TIME);
    Engine::Tween::Scale(Owner(), REST_SCALE, PUNCH_TIME);
}

}  // namespace Vorlund::Brackwater
