#include "game/quizzes/QuizSection.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/choices/ItemOutcomes.h"
#include "game/flow/Case.h"
#include "game/quizzes/IQuiz.h"

namespace Vorlund::Brackwater {

using Stick::Navigator;
using Stick::Signals;

TOLLYBROOK_COMPONENT(QuizSection);

namespace {

bool NodeHasQuiz(const Engine::TemplateNode& node) {
    for (const auto& entry : node.components) {
        // The registry knows types, not interfaces: a blank instance answers for its type.
        if (entry.type && dynamic_cast<IQuiz*>(entry.type->create().get())) return true;
    }
    for (const auto& child : node.children)
        if (NodeHasQuiz(child)) return true;
    return false;
}

}  // namespace

void QuizSection::Bind(Engine::Binder& b) {
    b.Field("quizUsed", quizUsed);
    b.Field("quiz", quiz);
    b.Field("nextEvent", *nextEvent);
    b.Field("backEvent", *backEvent);
    b.Method("OpenQuiz", &QuizSection::OpenQuiz);
    b.Method("CloseQuiz", &QuizSection::CloseQuiz);
}

void QuizSection::Awake() {
    Signals::Get<FireQuizNextEvent>().AddListener(this, &QuizSection::OnQuizNext);
    Signals::Get<FireQuizBackEvent>().AddListener(this, &QuizSection::OnQuizBack);
    listening = true;
}

void QuizSection::OnDestroy() {
    if (!listening) return;
    Signals::Get<FireQuizNextEvent>().RemoveListener(this, &QuizSection::OnQuizNext);
    Signals::Get<FireQuizBackEvent>().RemoveListener(this, &QuizSection::OnQuizBack);
    listening = false;
}

bool QuizSection::TemplateHasQuiz() const {
    const Engine::Template* found = Engine::TemplateLibrary::Load(quiz);
    return found && NodeHasQuiz(found->Root());
}

void QuizSection::OpenQuiz() {
    if (!TemplateHasQuiz()) {
        Engine::Log::Error("The object {} does not following IQuiz style", quiz);
        return;
    }
    OpenQuizPopup();
}

void QuizSection::OpenQuizPopup() {
    // A quiz is a decision point of its own: the pick that led to this case led on.
    for (const Engine::SceneObject* object = gameObject(); object; object = object->Parent())
        if (const Case* owner = object->GetComponent<Case>()) {
            ItemOutcomes::WentOn(owner->GetCaseId(), false);
            break;
        }
    const std::size_t popupsBefore = Navigator::PopupCount();
    Navigator::HideCurrentWindow();
    Navigator::OpenPopup(quiz, BuildQuizProperty());
    quizOpen = Navigator::PopupCount() > popupsBefore;
    if (!quizOpen) Navigator::ShowCurrentWindow();  // no popup came up: the case stays playable
}

void QuizSection::CloseQuiz() {
    quizOpen = false;
    Navigator::CloseCurrentPopup();
    Navigator::ShowCurrentWindow();
}

std::shared_ptr<QuizProperty> QuizSection::BuildQuizProperty() const {
    auto property = std::make_shared<QuizProperty>(nextEvent);
    property->backEvent = backEvent;
    return property;
}

// Only the section whose quiz is open answers: every other live section would close a popup
// that is not its own and run its own callbacks.
void QuizSection::OnQuizNext() {
    if (!quizOpen) return;
    CloseQuiz();
    nextEvent->Invoke();
}

void QuizSection::OnQuizBack() {
    if (!quizOpen) return;
    CloseQuiz();
    backEvent->Invoke();
}

}  // namespace Vorlund::Brackwater
