/*
 * Opens the quiz at the start and, when ShowSelection is called, hides the quiz hint and switches
 * the board on.
 */
#include "levels/prison/C37Controller.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/quizzes/QuizSection.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(C37Controller);

void C37Controller::Bind(Engine::Binder& b) {
    b.Field("quizSection", quizSection);
    b.Field("selection", selection);
    // Registered under this name so that an event can call it; renaming the string breaks such a
    // link.
    b.Method("ShowSelection", &C37Controller::ShowSelection);
}

void C37Controller::Start() {
    if (quizSection) quizSection->OpenQuiz();
}

void C37Controller::ShowSelection() {
    Stick::Signals::Get<HideQuizHintSignal>().Dispatch();
    if (selection) selection->SetActive(true);
}

}  // namespace Vorlund::Brackwater
