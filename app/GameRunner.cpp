#include "app/GameRunner.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "framework/navigation/Navigator.h"

namespace Vorlund::App {

namespace {
constexpr double DEFAULT_HEADLESS_SECONDS = 10.0;

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}
}  // namespace

int GameRunner::Run() {
    if (!options_.headless && !HasDisplay()) {
        std::puts("tollybrook: no display, running headless");
    } else if (!options_.headless) {
        std::puts("tollybrook: no window yet, running headless");
    }
    if (options_.seed) Engine::Random::InitState(*options_.seed);

    Engine::DataFolder::Use(Engine::DataFolder::Resolve(options_.dataDir));
    Engine::Settings::Load(Engine::Settings::ShippedFile(), Engine::DataFolder::File("settings.json"));
    Engine::KeyValueStore store(Engine::DataFolder::File("profile.db"));
    Engine::Prefs::Install(&store);

    Engine::World world;
    // Headless time is game time: the wall clock moves with the fixed steps.
    Engine::ManualClock clock(Engine::SystemClock().LocalNow());
    Engine::Clock::Install(&clock);
    world.AdvanceClockWithTime(&clock);

    Stick::Navigator::OpenWindow(options_.open);
    if (!Stick::Navigator::CurrentWindow())
        Engine::Log::Warning("could not open window '{}'; running without it", options_.open);

    double seconds = options_.seconds.value_or(DEFAULT_HEADLESS_SECONDS);
    std::uint64_t frames = world.RunFor(seconds);
    world.SendApplicationQuit();
    std::size_t alive = world.ObjectCount();

    std::printf("tollybrook: %llu frames in %.2f s of game time, %zu scene objects alive\n",
                static_cast<unsigned long long>(frames), world.Time(), alive);
    Stick::Navigator::Reset();
    Engine::Clock::Install(nullptr);
    store.Checkpoint();
    Engine::Prefs::Install(nullptr);
    return 0;
}

}  // namespace Vorlund::App
