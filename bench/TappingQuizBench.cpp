#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/HeadlessGame.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/visual/Camera.h"
#include "framework/navigation/Navigator.h"
#include "game/quizzes/ActionQuiz.h"
#include "game/quizzes/Q3Police.h"
#include "game/quizzes/Q3Quiz.h"
#include "game/quizzes/Q6Box.h"
#include "game/quizzes/QuizProperty.h"

using namespace Vorlund;

namespace {

using Bench::HeadlessGame;

Engine::SceneObject* OpenQuiz(HeadlessGame& game, const std::string& name) {
    Stick::Navigator::CloseAllPopups();
    Stick::Navigator::HideCurrentWindow();
    Stick::Navigator::OpenPopup(name, std::make_shared<Brackwater::QuizProperty>(nullptr));
    game.world->Tick(Engine::World::FIXED_STEP);
    return Stick::Navigator::CurrentPopup();
}

Engine::Vector2 DrawnAt(const Engine::SceneObject& object, Engine::Vector3 local) {
    const Engine::Vector3 p = Engine::Camera::Main()->WorldToScreenPoint(object.transform.TransformPoint(local));
    return {p.x, p.y};
}

// One frame of the tapping quiz in play: a finger on a policeman every fourth frame (his
// punch tween and hit picture), five on the left, five on the right; a won quiz opens anew
// and its countdown runs untimed.
void TappingQuizFrame(benchmark::State& state) {
    HeadlessGame game("C0");
    const float countdown =
        Brackwater::ActionQuiz::READY_LEAD_IN + Brackwater::ActionQuiz::READY_TIME + Brackwater::ActionQuiz::FIGHT_TIME;
    Engine::SceneObject* quiz = OpenQuiz(game, "Q3");
    if (!quiz) {
        state.SkipWithError("the tapping quiz did not open");
        return;
    }
    game.world->RunFor(countdown);
    int frame = 0, taps = 0, rounds = 1;
    for (auto _ : state) {
        if (quiz->GetComponent<Brackwater::Q3Quiz>()->IsFinished) {
            state.PauseTiming();
            quiz = OpenQuiz(game, "Q3");
            game.world->RunFor(countdown);
            taps = 0;
            ++rounds;
            state.ResumeTiming();
        }
        if (++frame % 4 == 0) {
            const char* which = taps < Brackwater::Q3Police::SHOTS_FOR_DIE ? "Stage/Polices/Left" : "Stage/Polices/Right";
            Engine::Input::Tap(DrawnAt(*quiz->Find(which), {0, 1.1f, 0}));
            ++taps;
        }
        game.world->Tick(Engine::World::FIXED_STEP);
    }
    state.counters["rounds"] = rounds;
}

BENCHMARK(TappingQuizFrame)->Unit(benchmark::kMicrosecond);

// One frame of the timing jump quiz: the bar sweeping, a tap whenever its level is in the
// window, the hero's jump tween and animation; a won quiz opens anew.
void JumpQuizFrame(benchmark::State& state) {
    HeadlessGame game("C0");
    Engine::SceneObject* quiz = OpenQuiz(game, "Q6");
    if (!quiz) {
        state.SkipWithError("the jump quiz did not open");
        return;
    }
    int rounds = 1;
    for (auto _ : state) {
        const auto* box = quiz->Find("Bar")->GetComponent<Brackwater::Q6Box>();
        if (box->Level == Brackwater::Q6Box::MAX_LEVEL && !box->IsRunnable &&
            quiz->Find("Canvas/SuccessBoard")->ActiveSelf()) {
            state.PauseTiming();
            quiz = OpenQuiz(game, "Q6");
            ++rounds;
            state.ResumeTiming();
            box = quiz->Find("Bar")->GetComponent<Brackwater::Q6Box>();
        }
        if (box->IsRunnable && box->progress > box->minProgress + 1 && box->progress < box->maxProgress - 1)
            Engine::Input::Tap(DrawnAt(*quiz->Find("Bar/Track"), {}));
        game.world->Tick(Engine::World::FIXED_STEP);
    }
    state.counters["rounds"] = rounds;
}

BENCHMARK(JumpQuizFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
