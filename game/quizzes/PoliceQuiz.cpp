/*
 * Runs the timed quiz against a ring of policemen. Start fills in the goal and launches Play,
 * which waits for the ready text, then lets the policemen start and sets two timers. CheckPolices
 * polls for a win, and PoliceShot ends the time. Win and Lose decide whether an outcome still
 * counts, and both timers do their closing steps only when it does.
 */
#include "game/quizzes/PoliceQuiz.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/visual/Text.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"
#include "game/profile/PlayOptions.h"
#include "game/quizzes/QuizPoliceMan.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(PoliceQuiz);

void PoliceQuiz::Bind(Engine::Binder& b) {
    BindQuiz(b);
    b.Field("policeGroup", policeGroup);
    b.Field("polices", polices);
    b.Field("successBoard", successBoard);
    b.Field("readyObj", readyObj);
    b.Field("goalText", goalText);
    b.Field("skipButton", skipButton);
    b.Method(CHECK_POLICES, &PoliceQuiz::CheckPolices);
    b.Method(POLICE_SHOT, &PoliceQuiz::PoliceShot);
}

void PoliceQuiz::Start() {
    if (goalText)
        if (auto* text = goalText->GetComponentInChildren<Engine::Text>())
            text->text = fmt::format("You have {0} seconds", PlayOptions::ReactionTime(QUIZ_TIME_LIMIT));
    ShowSkipButton(skipButton.Get());
    if (successBoard) successBoard->SetActive(false);
    StartRoutine(Play());
    LogQuizStart(QUIZ_ID);
}

// The time limit starts after the ready text, and it goes through the same ReactionTime call as
// the goal text, so the player is told the time that is really given.
Engine::Routine PoliceQuiz::Play() {
    co_await ShowReadyText(readyObj, READY_LEAD_IN);
    for (const auto& police : polices)
        if (police) police->IsStart = true;
    playing = true;
    // The timers find their methods by the names given in Bind. The first check comes at once and
    // then one each second, so if the last policeman falls 0.3 seconds in, the win shows at the
    // 1.0 check.
    InvokeRepeating(CHECK_POLICES, 0.0f, CHECK_PERIOD);
    Invoke(POLICE_SHOT, PlayOptions::ReactionTime(QUIZ_TIME_LIMIT));
}

void PoliceQuiz::Update() {
    if (playing && !IsFinished && policeGroup) policeGroup->transform.localEulerAngles.z += RING_TURN_PER_FRAME;
}

void PoliceQuiz::CheckPolices() {
    // Empty entries count as down, and so does an empty list.
    const bool anyAlive =
        std::any_of(polices.begin(), polices.end(), [](const auto& police) { return police && police->IsALive; });
    if (anyAlive && !Config::IS_ALWAYS_QUIZ_WIN) return;
    if (!Win(QUIZ_ID, successBoard.Get())) return;
    if (goalText) goalText->SetActive(false);
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::CHEERING);
}

void PoliceQuiz::PoliceShot() {
    // However many policemen fire, the gun sound plays once.
    bool fired = false;
    for (const auto& police : polices)
        if (police && police->IsALive) {
            police->Shot();
            fired = true;
        }
    if (fired) Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::MACHINE_GUN);
    if (!Lose(FAIL_CODE, Config::CAPTION_POLICE_QUIZ)) return;
    if (goalText) goalText->SetActive(false);
}

}  // namespace Vorlund::Brackwater
