#include "levels/prison/Case16Controller.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/quizzes/QuizSection.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case16Controller);

void Case16Controller::Bind(Engine::Binder& b) {
    b.Field("quizSection", quizSection);
    b.Field("selection", selection);
    b.Method("ShowSelection", &Case16Controller::ShowSelection);
}

void Case16Controller::Start() { StartRoutine(LookAcross()); }

Engine::Routine Case16Controller::LookAcross() {
    co_await Engine::Wait(LOOK_AROUND);
    if (quizSection) quizSection->OpenQuiz();
}

void Case16Controller::ShowSelection() {
    if (selection) selection->SetActive(true);
}

}  // namespace Vorlund::Brackwater
