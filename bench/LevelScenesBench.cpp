#include <benchmark/benchmark.h>

#include <algorithm>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "bench/HeadlessGame.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/visual/Screen.h"
#include "framework/navigation/Navigator.h"
#include "game/flow/NextCases.h"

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
    double changedTotal = 0;  // shares of the screen redrawn, summed over the frames
};

// The frame targets, and how many of the cases run missed each: printed once the run ends.
constexpr double UPDATE_TARGET_MS = 1, DRAW_TARGET_MS = 2;
struct Tally {
    int overUpdate = 0, overDraw = 0;
    Worst worst;
    std::string worstUpdateCase, worstDrawCase;

    void Add(const std::string& caseId, const Worst& play) {
        overUpdate += play.update > UPDATE_TARGET_MS;
        overDraw += play.draw > DRAW_TARGET_MS;
        if (play.update > worst.update) worst.update = play.update, worstUpdateCase = caseId;
        if (play.draw > worst.draw) worst.draw = play.draw, worstDrawCase = caseId;
    }
    void Print(const char* what) const {
        std::printf("%s: %d over %.0f ms of update (worst %.2f ms, %s), %d over %.0f ms drawn (worst %.2f ms, %s)\n",
                    what, overUpdate, UPDATE_TARGET_MS, worst.update, worstUpdateCase.c_str(), overDraw, DRAW_TARGET_MS,
                    worst.draw, worstDrawCase.c_str());
    }
};
struct Summary {
    int cases = 0;
    Tally again, first;

    void Add(const std::string& caseId, const Worst& againPlay, const Worst& firstPlay) {
        ++cases;
        again.Add(caseId, againPlay);
        first.Add(caseId, firstPlay);
    }
    ~Summary() {
        if (cases == 0) return;
        std::printf("LevelScene summary: %d cases\n", cases);
        again.Print("  every later visit");
        first.Print("  first visit, arriving from a case");
    }
} summary;

// What the game does in a frame's idle moment (not measured): what the frame took out of the
// scene freed, the next windows' templates read and their copies built, their drawings rendered.
void IdleMoment(Bench::HeadlessGame& game, Engine::Renderer& renderer) {
    game.world->FreeCollected();
    Engine::TemplateLibrary::ReadAhead(std::chrono::microseconds::max());
    renderer.PreloadAhead();
}

// One play of the case from its opening frame until it leaves its window or SECONDS pass. With
// `drawAhead`, each frame's idle moment prepares what the case leads to, as the game does: a case
// that shows its next scene before it leaves finds that one's drawings too, and the case it goes
// on to finds its copy built.
Worst Play(Bench::HeadlessGame& game, Engine::Renderer& renderer, const std::string& caseId, bool drawAhead) {
    Worst worst;
    Stick::Navigator::CloseCurrentWindow();
    Stick::Navigator::OpenWindow(caseId);
    if (const Engine::SceneObject* window = Stick::Navigator::CurrentWindow(); window && drawAhead) {
        const std::vector<std::string> next = Brackwater::NextCases::After(*window);
        Engine::TemplateLibrary::Expect(next);
        renderer.ExpectWindows(Brackwater::NextCases::Drawn(next));
    }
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
        const SDL_Rect changed = renderer.LastChanged();
        worst.changedTotal += static_cast<double>(changed.w) * changed.h /
                              (static_cast<double>(Engine::Screen::Width()) * Engine::Screen::Height());
        ++worst.frames;
        if (drawAhead) IdleMoment(game, renderer);
    }
    return worst;
}

// The window a player comes to the case from: the case one step up its id's path when there is
// one (the story's ids mostly name the way there), Home otherwise. What is drawn ahead is what
// the game expects from there, the case put first where that window does not lead to it.
std::string CameFrom(const std::string& caseId) {
    const std::size_t dot = caseId.rfind('.');
    if (dot != std::string::npos && Engine::TemplateLibrary::Exists(caseId.substr(0, dot))) return caseId.substr(0, dot);
    return "Home";
}

// The case before it played, drawn at 60 frames a second of wall time as a player sees it, while
// the case's template is read and its drawings rendered ahead in each frame's idle moment: until
// they all are, or LEAD_IN_LIMIT seconds pass. Not measured.
constexpr double LEAD_IN_LIMIT = 10;
void LeadIn(Bench::HeadlessGame& game, Engine::Renderer& renderer, const std::string& caseId) {
    Stick::Navigator::CloseCurrentWindow();
    Stick::Navigator::OpenWindow(CameFrom(caseId));
    std::vector<std::string> next;
    if (const Engine::SceneObject* window = Stick::Navigator::CurrentWindow()) next = Brackwater::NextCases::After(*window);
    if (std::find(next.begin(), next.end(), caseId) == next.end()) next.insert(next.begin(), caseId);
    Engine::TemplateLibrary::Expect(next);
    renderer.ExpectWindows(Brackwater::NextCases::Drawn(next));
    const Clock::time_point start = Clock::now();
    const auto frame = std::chrono::microseconds(16667);
    for (Clock::time_point next = start; Clock::now() - start < std::chrono::duration<double>(LEAD_IN_LIMIT);) {
        game.world->Tick(Engine::World::FIXED_STEP);
        renderer.Draw();
        IdleMoment(game, renderer);
        if (renderer.PreloadDone()) break;
        next += frame;
        std::this_thread::sleep_until(next);
    }
}

// The cold play meets the case with nothing read or drawn before (the first window of a run);
// the first visit comes to it from a case that leads there, its drawings rendered ahead; the
// second play is every later visit, the frames the scene itself costs.
void PlayCase(benchmark::State& state, const std::string& caseId) {
    Bench::HeadlessGame game("Home");
    Engine::OffscreenTarget target(Engine::Screen::Width(), Engine::Screen::Height());
    Worst cold, first, again;
    std::size_t renders = 0, waits = 0;
    for (auto _ : state) {
        {
            Engine::Renderer renderer(*game.world);  // drawn between frames, not inside them
            renderer.SetTarget(target.Renderer(), target.Area(), target.Surface());
            cold = Play(game, renderer, caseId, false);
            renderer.Detach();
        }
        game.world->FreeAtIdle(true);  // as in a window, whose frames have idle moments
        Engine::Renderer renderer(*game.world);
        renderer.SetTarget(target.Renderer(), target.Area(), target.Surface());
        LeadIn(game, renderer, caseId);
        const std::size_t rendersBefore = renderer.Textures().FrameRenders(), waitsBefore = renderer.Textures().FrameWaits();
        first = Play(game, renderer, caseId, true);
        renders = renderer.Textures().FrameRenders() - rendersBefore;
        waits = renderer.Textures().FrameWaits() - waitsBefore;
        again = Play(game, renderer, caseId, true);
        renderer.Detach();
    }
    state.counters["worstUpdateMs"] = again.update;
    state.counters["worstDrawMs"] = again.draw;
    state.counters["worstDrawWallMs"] = again.drawWall;
    state.counters["meanDrawMs"] = again.frames > 0 ? again.drawTotal / again.frames : 0;
    // How much of the screen a frame redraws on average: what the mean drawing is spent on.
    state.counters["meanChangedShare"] = again.frames > 0 ? again.changedTotal / again.frames : 0;
    state.counters["firstVisitUpdateMs"] = first.update;
    state.counters["firstVisitDrawMs"] = first.draw;
    // Drawings the first visit's frames still rasterised, or waited for.
    state.counters["firstVisitRenders"] = static_cast<double>(renders);
    state.counters["firstVisitWaits"] = static_cast<double>(waits);
    state.counters["coldUpdateMs"] = cold.update;
    state.counters["coldDrawMs"] = cold.draw;
    state.counters["frames"] = again.frames;
    summary.Add(caseId, again, first);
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
