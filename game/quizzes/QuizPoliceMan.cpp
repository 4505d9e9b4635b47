/*
 * Keeps the object turned to the hero through an endless per-frame routine and takes it out of the
 * ring when tapped. A tap counts only while IsStart is set, which this class just reads, and the
 * quiz is not finished. It then updates its own state, signals the shot and lets the quiz check
 * the ring, in that order.
 */
#include "game/quizzes/QuizPoliceMan.h"

#include <cmath>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/visual/Camera.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/quizzes/PoliceQuiz.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(QuizPoliceMan);

void QuizPoliceMan::Bind(Engine::Binder& b) {
    b.Field("stickCam", stickCam);
    b.Field("stickman", stickman);
    b.Field("mainQuiz", mainQuiz);
}

void QuizPoliceMan::Start() {
    IsALive = true;
    StartRoutine(FaceHero());
}

Engine::Routine QuizPoliceMan::FaceHero() {
    for (;;) {
        TurnToHero();
        co_await Engine::NextFrame();
    }
}

void QuizPoliceMan::TurnToHero() {
    Engine::Camera* camera = stickCam ? stickCam.Get() : Engine::Camera::Main();
    if (!camera || !stickman) return;
    const Engine::Vector3 self = camera->WorldToScreenPoint(transform().Position());
    const Engine::Vector3 hero = camera->WorldToScreenPoint(stickman->transform.Position());
    // A hero straight above gives 90 - 80 = 10 degrees, and one straight to the right gives 0 - 80
    // = -80.
    const float angle = std::atan2(hero.y - self.y, hero.x - self.x) / Engine::DEG_TO_RAD - FACING_OFFSET;
    transform().SetRotation(angle);
}

void QuizPoliceMan::OnPointerDown(const Engine::PointerEvent&) {
    if (!IsStart || !mainQuiz || mainQuiz->IsFinished) return;
    // Cleared before CheckPolices runs, which would otherwise still find this policeman alive.
    IsALive = false;
    gameObject()->SetActive(false);
    Stick::Signals::Get<QFiveStickFire>().Dispatch();
    mainQuiz->CheckPolices();
}

void QuizPoliceMan::Shot() {
    const auto& children = gameObject()->Children();
    // Only the first child is switched on, so its place in the template matters; with no children
    // nothing happens.
    if (!children.empty()) children.front()->SetActive(true);
}

}  // namespace Vorlund::Brackwater
