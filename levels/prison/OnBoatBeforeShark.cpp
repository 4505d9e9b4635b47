#include "levels/prison/OnBoatBeforeShark.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/quizzes/QuizSection.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(OnBoatBeforeShark);

void OnBoatBeforeShark::Bind(Engine::Binder& b) {
    b.Field("quizSection", quizSection);
    b.Field("boat", boat);
    b.Field("selection", selection);
    b.Method("ShowSelection", &OnBoatBeforeShark::ShowSelection);
}

void OnBoatBeforeShark::Start() { StartRoutine(Drift()); }

Engine::Routine OnBoatBeforeShark::Drift() {
    co_await Engine::MoveFor(DRIFT_TIME, [this](float dt) {
        if (boat) boat->transform.localPosition += Engine::Vector3{DRIFT_SPEED * dt, 0, 0};
    });
    if (quizSection) quizSection->OpenQuiz();
}

void OnBoatBeforeShark::ShowSelection() {
    if (selection) selection->SetActive(true);
}

}  // namespace Vorlund::Brackwater
