/*
 * Judges a tool dropped on the broken button. When a collider whose owner has an ElevatorTool
 * enters the trigger, the power must be off and the tool must be the right one, or the quiz shows
 * a failure. A correct tool repairs the button and sets isOk, which ElevatorBreaker reads when the
 * power comes back on.
 */
#include "game/quizzes/BrokenButton.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "game/quizzes/ElevatorBreaker.h"
#include "game/quizzes/ElevatorQuiz.h"
#include "game/quizzes/ElevatorTool.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(BrokenButton);

void BrokenButton::Bind(Engine::Binder& b) {
    b.Field("elevatorBreaker", elevatorBreaker);
    b.Field("elevatorQuiz", elevatorQuiz);
}

void BrokenButton::ShowSuccess() {
    if (elevatorQuiz) elevatorQuiz->ShowQuizSuccess();
}

void BrokenButton::ShowFail() {
    if (elevatorQuiz) elevatorQuiz->ShowQuizFail();
}

// With no breaker bound the power counts as on, so even the right tool fails. With the breaker
// off, toolIndex 1 repairs and toolIndex 0 fails.
void BrokenButton::OnTriggerEnter2D(Engine::Collider2D& other) {
    const ElevatorTool* tool = other.Owner().GetComponent<ElevatorTool>();
    if (!tool) return;
    const bool powerOn = !elevatorBreaker || elevatorBreaker->isOn;
    if (powerOn || tool->toolIndex != RIGHT_TOOL_INDEX) {
        ShowFail();
        return;
    }
    if (elevatorQuiz) elevatorQuiz->HealElevatorButton();
    // The repair alone does not win; the breaker's next switch to on looks at this flag.
    isOk = true;
}

}  // namespace Vorlund::Brackwater
