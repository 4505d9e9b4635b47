#include <benchmark/benchmark.h>

#include <memory>

#include "bench/HeadlessGame.h"
#include "engine/core/World.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/quizzes/PoliceQuiz.h"
#include "game/quizzes/QuizProperty.h"

using namespace Vorlund;

namespace {

using Bench::HeadlessGame;

Brackwater::PoliceQuiz* OpenPlaying(HeadlessGame& game) {
    Stick::Navigator::CloseAllPopups();
    Stick::Signals::Get<Brackwater::HideSuccessFailSignal>().Dispatch();
    Stick::Navigator::HideCurrentWindow();
    Stick::Navigator::OpenPopup("Q5", std::make_shared<Brackwater::QuizProperty>(nullptr));
    Engine::SceneObject* popup = Stick::Navigator::CurrentPopup();
    auto* quiz = popup ? popup->GetComponent<Brackwater::PoliceQuiz>() : nullptr;
    if (!quiz) return nullptr;
    while (!quiz->IsPlaying()) game.world->Tick(Engine::World::FIXED_STEP);
    return quiz;
}

// One frame of the police quiz in play: the ring turning, six policemen turning to face the
// hero through the camera, the periodic check. Each round ends when time is up (two seconds);
// the quiz then opens anew and its countdown runs untimed.
void PoliceQuizFrame(benchmark::State& state) {
    HeadlessGame game("C37");
    Brackwater::PoliceQuiz* quiz = OpenPlaying(game);
    if (!quiz) {
        state.SkipWithError("the police quiz did not open");
        return;
    }
    int rounds = 1;
    for (auto _ : state) {
        if (quiz->IsFinished) {
            state.PauseTiming();
            quiz = OpenPlaying(game);
            ++rounds;
            state.ResumeTiming();
        }
        game.world->Tick(Engine::World::FIXED_STEP);
    }
    state.counters["rounds"] = rounds;
}

BENCHMARK(PoliceQuizFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
