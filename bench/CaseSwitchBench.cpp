#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/anim/SkeletonLibrary.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/audio/SoundBank.h"
#include "game/flow/CaseController.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/analytics/GameAnalytics.h"

using namespace Vorlund;

namespace {

namespace fs = std::filesystem;

// The game as a headless run starts it, on a fresh data folder: the profile store, the local
// analytics and attribution files, the game scene with its controller, panels, sound and
// notifications, the first window opened by the controller at the first frame.
struct HeadlessGame {
    fs::path data = fs::temp_directory_path() / ("tollybrook-bench-" + std::to_string(::getpid()));
    std::optional<Engine::KeyValueStore> store;
    Engine::ManualClock clock{1767268800.0};
    std::optional<Engine::World> world;
    Engine::SceneObject* scene = nullptr;

    explicit HeadlessGame(const std::string& firstWindow) {
        fs::remove_all(data);
        Engine::DataFolder::Use(data);
        Engine::Settings::Load(Engine::Settings::ShippedFile(), Engine::DataFolder::File("settings.json"));
        Engine::TemplateLibrary::SetRoot(fs::path(TOLLYBROOK_RESOURCE_DIR) / "templates");
        Engine::SkeletonLibrary::SetRoot(fs::path(TOLLYBROOK_RESOURCE_DIR) / "skeletons");
        store.emplace(Engine::DataFolder::File("profile.db"));
        Engine::Prefs::Install(&*store);
        Brackwater::SoundBank::RegisterAll();
        Engine::Random::InitState(1);
        Engine::Clock::Install(&clock);
        world.emplace();
        world->AdvanceClockWithTime(&clock);
        Stick::Navigator::Reset();
        Brackwater::CaseController::startWindow = firstWindow;
        if (Engine::Template* game = Engine::TemplateLibrary::Load("GameScene")) scene = game->Instantiate(*world);
        Analytics::GameAnalytics::Instance().WaitForStartUp(std::chrono::seconds(5));
        world->RunFor(1.0);  // the first window opened and its entrance played
    }
    ~HeadlessGame() {
        Stick::Navigator::CloseCurrentWindow();
        if (scene) world->Destroy(scene);
        world->CollectGarbage();
        Stick::Navigator::Reset();
        world.reset();
        Brackwater::CaseController::startWindow.reset();
        Engine::Logger::SetHandler(nullptr);  // the controller installed the game's log filter
        Engine::Clock::Install(nullptr);
        Analytics::GameAnalytics::Instance().WaitForStartUp(std::chrono::seconds(5));
        Analytics::GameAnalytics::Reset();
        AppsFlyerNS::AppsFlyerManager::Reset();
        Engine::Prefs::Install(nullptr);
        store.reset();
        std::error_code ignored;
        fs::remove_all(data, ignored);
    }
    std::string CurrentWindow() const {
        const Engine::SceneObject* window = Stick::Navigator::CurrentWindow();
        return window ? window->name : std::string();
    }
};

// One case switch as the game's root controller makes it, between two real case windows in
// turn: the result panels hide, the case window and its popups close, the other case opens
// from its template and plays its first frame, at whose end the old window's objects are freed.
// The profile and analytics writes of the switch go to real files, as on a phone.
// A first visit reads the case from disk: `FIRST_VISIT` with the parts it shares warm, as a player
// going forward finds them after any earlier case, `COLD` with every part read as well, as for
// the first case of a session.
enum class Visit { CACHED, FIRST_VISIT, COLD };

void CaseSwitch(benchmark::State& state, const char* from, const char* to, Visit visit) {
    HeadlessGame game(from);
    if (game.CurrentWindow() != from) {
        state.SkipWithError("the first case window did not open");
        return;
    }
    const std::string cases[] = {from, to};
    std::size_t next = 1;
    for (auto _ : state) {
        if (visit != Visit::CACHED) {
            state.PauseTiming();
            Engine::TemplateLibrary::ClearCache();
            // The case left behind shares the parts: opening it warms them, not the next case.
            if (visit == Visit::FIRST_VISIT) Engine::TemplateLibrary::Load(Stick::Navigator::RESOURCE_PATH + cases[1 - next]);
            state.ResumeTiming();
        }
        Stick::Signals::Get<Brackwater::GoToTheCase>().Dispatch(cases[next]);
        game.world->Tick(Engine::World::FIXED_STEP);
        benchmark::DoNotOptimize(Stick::Navigator::CurrentWindow());
        next = 1 - next;
    }
    if (game.CurrentWindow() != cases[1 - next]) state.SkipWithError("a switch did not open its case");
    state.counters["objects"] = static_cast<double>(game.world->ObjectCount());
}

// The cell's first pick: its selection board to the lock scene.
BENCHMARK_CAPTURE(CaseSwitch, BoardToScene, "C0", "C1", Visit::CACHED)->Unit(benchmark::kMicrosecond);
// The tunnel jump: the cell's board to the old wing's board, the two biggest case windows.
BENCHMARK_CAPTURE(CaseSwitch, BoardToBoard, "C0", "0", Visit::CACHED)->Unit(benchmark::kMicrosecond);
// Two short scenes of the cell's roads.
BENCHMARK_CAPTURE(CaseSwitch, SceneToScene, "C1", "C6", Visit::CACHED)->Unit(benchmark::kMicrosecond);
// First visits, as a player meets each case going forward: the case's template is read, parsed
// and checked from its file as well.
BENCHMARK_CAPTURE(CaseSwitch, BoardToBoardFirstVisit, "C0", "0", Visit::FIRST_VISIT)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CaseSwitch, SceneToSceneFirstVisit, "C1", "C6", Visit::FIRST_VISIT)->Unit(benchmark::kMicrosecond);
// The first case of a session: its parts are read from their files too.
BENCHMARK_CAPTURE(CaseSwitch, BoardToBoardCold, "C0", "0", Visit::COLD)->Unit(benchmark::kMicrosecond);

}  // namespace
