#include <benchmark/benchmark.h>

#include <algorithm>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "bench/HeadlessGame.h"
#include "engine/core/World.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/visual/Screen.h"
#include "framework/navigation/Navigator.h"

using namespace Vorlund;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// What this thread has run, in milliseconds. A frame is judged by it: on a shared machine the
// wall clock also counts the time other programs had the core (reported beside it).
double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Every case of the story played headless from its first frame until it leaves its window
// (or SECONDS pass), the worst frame's update and its drawing by the software renderer at the
// reference size reported apart, and the mean drawing (what the scene costs frame after frame). The player does nothing: scenes that wait for input idle.
constexpr double SECONDS = 12;

struct Worst {
    double update = 0, draw = 0, frames = 0;
    double drawWall = 0, drawTotal = 0;
};

// The frame targets, and how many of the cases run missed each: printed once the run ends.
constexpr double UPDATE_TARGET_MS = 1, DRAW_TARGET_MS = 2;
struct Summary {
    int cases = 0, overUpdate = 0, overDraw = 0;
    Worst worst;
    std::string worstUpdateCase, worstDrawCase;

    void Add(const std::string& caseId, const Worst& again) {
        ++cases;
        overUpdate += again.update > UPDATE_TARGET_MS;
        overDraw += again.draw > DRAW_TARGET_MS;
        if (again.update > worst.update) worst.update = again.update, worstUpdateCase = caseId;
        if (again.draw > worst.draw) worst.draw = again.draw, worstDrawCase = caseId;
    }
    ~Summary() {
        if (cases == 0) return;
        std::printf("LevelScene summary: %d cases; %d over %.0f ms of update (worst %.2f ms, %s), %d over %.0f ms drawn "
                    "(worst %.2f ms, %s)\n",
                    cases, overUpdate, UPDATE_TARGET_MS, worst.update, worstUpdateCase.c_str(), overDraw, DRAW_TARGET_MS,
                    worst.draw, worstDrawCase.c_str());
    }
} summary;

// One play of the case from its opening frame until it leaves its window or SECONDS pass.
Worst Play(Bench::HeadlessGame& game, Engine::Renderer& renderer, const std::string& caseId) {
    Worst worst;
    Stick::Navigator::CloseCurrentWindow();
    Stick::Navigator::OpenWindow(caseId);
    for (double t = 0; t < SECONDS && game.CurrentWindow() == caseId; t += Engine::World::FIXED_STEP) {
        const double start = ThreadMilliseconds();
        game.world->Tick(Engine::World::FIXED_STEP);
        const double updated = ThreadMilliseconds();
        const Clock::time_point wallUpdated = Clock::now();
        renderer.Draw();
        const double drawn = ThreadMilliseconds();
        worst.update = std::max(worst.update, updated - start);
        worst.draw = std::max(worst.draw, drawn - updated);
        worst.drawWall = std::max(worst.drawWall, Milliseconds(Clock::now() - wallUpdated));
        worst.drawTotal += drawn - updated;
        ++worst.frames;
    }
    return worst;
}

// The first play pays for reading the case and drawing its pictures the first time (what a
// player meets on a first visit, under the window's cross-fade); the second play is every later
// visit, the frames the scene itself costs.
void PlayCase(benchmark::State& state, const std::string& caseId) {
    Bench::HeadlessGame game("Home");
    Engine::OffscreenTarget target(Engine::Screen::Width(), Engine::Screen::Height());
    Engine::Renderer renderer(*game.world);  // drawn between frames, not inside them
    renderer.SetTarget(target.Renderer(), target.Area(), target.Surface());
    Worst first, again;
    for (auto _ : state) {
        first = Play(game, renderer, caseId);
        again = Play(game, renderer, caseId);
    }
    renderer.Detach();
    state.counters["worstUpdateMs"] = again.update;
    state.counters["worstDrawMs"] = again.draw;
    state.counters["worstDrawWallMs"] = again.drawWall;
    state.counters["meanDrawMs"] = again.frames > 0 ? again.drawTotal / again.frames : 0;
    state.counters["firstVisitUpdateMs"] = first.update;
    state.counters["firstVisitDrawMs"] = first.draw;
    state.counters["frames"] = again.frames;
    summary.Add(caseId, again);
}

// The story's case windows: "0..." and "C<n>..." templates.
const bool registered = [] {
    std::vector<std::string> cases;
    const std::regex caseName(R"((0|C\d+)(\.\d+)*)");
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TOLLYBROOK_RESOURCE_DIR) / "templates")) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".json" && std::regex_match(name, caseName)) cases.push_back(name);
    }
    std::sort(cases.begin(), cases.end());
    for (const std::string& id : cases)
        benchmark::RegisterBenchmark(("LevelScene/" + id).c_str(), PlayCase, id)->Iterations(1)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
