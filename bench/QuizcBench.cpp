#include <benchmark/benchmark.h>

#include <memory>

#include "bench/HeadlessGame.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/visual/Camera.h"
#include "framework/navigation/Navigator.h"
#include "game/flow/Config.h"
#include "game/quizzes/Q4Main.h"
#include "game/quizzes/Q4Shark.h"
#include "game/quizzes/QuizProperty.h"

using namespace Vorlund;

namespace {

using Bench::HeadlessGame;

// The quiz popup opened over the first cell as a quiz section opens it.
Engine::SceneObject* OpenQuiz(HeadlessGame& game, const std::string& name) {
    Stick::Navigator::HideCurrentWindow();
    Stick::Navigator::OpenPopup(name, std::make_shared<Brackwater::QuizProperty>(nullptr));
    game.world->Tick(Engine::World::FIXED_STEP);
    return Stick::Navigator::CurrentPopup();
}

bool AnySharkSwimming(const Engine::SceneObject& quiz) {
    for (const auto& shark : quiz.Find("Sharks")->Children())
        if ((shark->transform.Position() - quiz.Find("Boat")->transform.Position()).Length() > 1.0f) return true;
    return false;
}

// One frame of the boat quiz while its sharks swim at the boat: their move tweens, swim
// animations and trigger shapes against the boat. The boat cannot sink, so the sharks gather
// on it; then the quiz opens anew (untimed) and its countdown runs again.
void BoatQuizFrame(benchmark::State& state) {
    HeadlessGame game("C0");
    Brackwater::Config::IS_ALWAYS_QUIZ_WIN = true;
    const float countdown = Brackwater::Q4Main::GOAL_LEAD_IN + Brackwater::ActionQuiz::READY_TIME +
                            Brackwater::ActionQuiz::FIGHT_TIME;
    Engine::SceneObject* quiz = OpenQuiz(game, "Q4");
    if (!quiz) {
        state.SkipWithError("the boat quiz did not open");
        return;
    }
    game.world->RunFor(countdown + 0.1);
    int rounds = 1;
    for (auto _ : state) {
        if (!AnySharkSwimming(*quiz)) {
            state.PauseTiming();
            Stick::Navigator::CloseCurrentPopup();
            quiz = OpenQuiz(game, "Q4");
            game.world->RunFor(countdown + 0.1);
            ++rounds;
            state.ResumeTiming();
        }
        game.world->Tick(Engine::World::FIXED_STEP);
    }
    state.counters["rounds"] = rounds;
    Brackwater::Config::IS_ALWAYS_QUIZ_WIN = false;
}

BENCHMARK(BoatQuizFrame)->Unit(benchmark::kMicrosecond);

// One frame of the elevator quiz while a finger drags the right tool over the broken button
// and back with the power on: each pass shows the fail mark and shakes the window.
void ElevatorQuizDragFrame(benchmark::State& state) {
    HeadlessGame game("C0");
    Engine::SceneObject* quiz = OpenQuiz(game, "Q2");
    if (!quiz) {
        state.SkipWithError("the elevator quiz did not open");
        return;
    }
    game.world->RunFor(0.3);
    const Engine::Camera* camera = Engine::Camera::Main();
    auto screen = [camera](const Engine::SceneObject* object) {
        const Engine::Vector3 p = camera->WorldToScreenPoint(object->transform.Position());
        return Engine::Vector2{p.x, p.y};
    };
    const Engine::Vector2 from = screen(quiz->Find("Window/Tools/Screwdriver"));
    const Engine::Vector2 to = screen(quiz->Find("Window/CallButton"));
    Engine::Input::PushPointerDown(from);
    game.world->Tick(Engine::World::FIXED_STEP);
    int frame = 0;
    for (auto _ : state) {
        const int step = frame++ % 60;  // half a second there, half a second back
        const float t = step < 30 ? step / 30.0f : (60 - step) / 30.0f;
        Engine::Input::PushPointerMove(from + (to - from) * t);
        game.world->Tick(Engine::World::FIXED_STEP);
    }
    Engine::Input::PushPointerUp(from);
    game.world->Tick(Engine::World::FIXED_STEP);
}

BENCHMARK(ElevatorQuizDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
