#include "app/GameRunner.h"

#include "app/ServiceSession.h"

#include <SDL2/SDL_timer.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FrameTimer.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/Settings.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/visual/Screen.h"
#include "framework/navigation/Navigator.h"

namespace Vorlund::App {

namespace {
constexpr double DEFAULT_HEADLESS_SECONDS = 10.0;
// When set in the environment, the windowed program prints when its first frame was shown.
constexpr const char* FIRST_FRAME_REPORT = "TOLLYBROOK_REPORT_FIRST_FRAME";

const auto processStart = std::chrono::steady_clock::now();

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Where a phone's back button goes: the top popup closes; the window shows again when
// it was the last one. Without a popup it does nothing.
void GoBack() {
    if (Stick::Navigator::PopupCount() == 0) return;
    Stick::Navigator::CloseCurrentPopup();
    if (Stick::Navigator::PopupCount() == 0) Stick::Navigator::ShowCurrentWindow();
}

void ReportFirstFrame() {
    const char* wanted = std::getenv(FIRST_FRAME_REPORT);
    if (!wanted || !*wanted) return;
    using namespace std::chrono;
    auto sinceStart = duration_cast<microseconds>(steady_clock::now() - processStart).count();
    auto epoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    std::printf("tollybrook: first frame presented %.1f ms after start (unix ms %lld)\n", sinceStart / 1000.0,
                static_cast<long long>(epoch));
    std::fflush(stdout);
}

}  // namespace

int GameRunner::Run() {
    std::unique_ptr<Engine::GameWindow> window;
    if (!options_.headless) {
        if (HasDisplay()) window = Engine::GameWindow::Open("Tollybrook");
        if (!window) std::puts("tollybrook: no display, running headless");
    }
    if (options_.seed) Engine::Random::InitState(*options_.seed);

    Engine::DataFolder::Use(Engine::DataFolder::Resolve(options_.dataDir));
    Engine::Settings::Load(Engine::Settings::ShippedFile(), Engine::DataFolder::File("settings.json"));
    Engine::KeyValueStore store(Engine::DataFolder::File("profile.db"));
    Engine::Prefs::Install(&store);
    ServiceSession services;

    std::uint64_t frames = 0;
    std::size_t alive = 0;
    double seconds = 0;
    {
        Engine::World world;
        // Headless time is game time: the wall clock moves with the fixed steps.
        std::optional<Engine::ManualClock> clock;
        if (!window) {
            clock.emplace(Engine::SystemClock().LocalNow());
            Engine::Clock::Install(&*clock);
            world.AdvanceClockWithTime(&*clock);
        }

        Stick::Navigator::OpenWindow(options_.open);
        if (!Stick::Navigator::CurrentWindow())
            Engine::Log::Warning("could not open window '{}'; running without it", options_.open);

        frames = window ? RunWindowed(world, *window) : RunHeadless(world);
        world.SendApplicationQuit();
        alive = world.ObjectCount();
        seconds = world.Time();
        Stick::Navigator::Reset();
        Engine::Clock::Install(nullptr);
    }
    window.reset();

    std::printf("tollybrook: %llu frames in %.2f s of game time, %zu scene objects alive\n",
                static_cast<unsigned long long>(frames), seconds, alive);
    store.Checkpoint();
    Engine::Prefs::Install(nullptr);
    return screenshotFailed_ ? 1 : 0;
}

std::uint64_t GameRunner::RunHeadless(Engine::World& world) {
    std::uint64_t frames = world.RunFor(options_.seconds.value_or(DEFAULT_HEADLESS_SECONDS));
    // Only the last frame is drawn: headless play costs no drawing.
    if (!options_.screenshot.empty()) screenshotFailed_ = !SaveHeadlessScreenshot(world);
    return frames;
}

bool GameRunner::SaveHeadlessScreenshot(Engine::World& world) const {
    Engine::OffscreenTarget target(Engine::Screen::Width(), Engine::Screen::Height());
    if (!target.IsValid()) return false;
    auto& renderer = world.System<Engine::Renderer>();
    renderer.SetTarget(target.Renderer(), target.Area());
    renderer.Draw();
    bool saved = Engine::Screenshot::SavePng(target.Renderer(), target.Area(), options_.screenshot);
    renderer.Detach();
    return saved;
}

std::uint64_t GameRunner::RunWindowed(Engine::World& world, Engine::GameWindow& window) {
    std::printf("tollybrook: window %dx%d, renderer %s\n", Engine::Screen::Width(), Engine::Screen::Height(),
                window.RendererName());
    auto& renderer = world.System<Engine::Renderer>();
    renderer.SetTarget(window.Renderer(), window.View().Viewport());
    Engine::EventPump events;
    Engine::FrameTimer timer;
    double limit = options_.seconds.value_or(std::numeric_limits<double>::infinity());
    std::uint64_t frames = 0;
    while (world.Time() < limit) {
        Engine::WindowRequests requests = events.Poll(window.View(), world);
        if (requests.quit) break;
        if (requests.back) GoBack();
        if (requests.resized) {
            window.RefreshSize();
            renderer.SetTarget(window.Renderer(), window.View().Viewport());
        }
        window.KeepAwake();
        world.Tick(timer.Next());
        window.Present();
        if (++frames == 1) ReportFirstFrame();
        // Vsync paces the loop where the display has it; elsewhere wait out the frame.
        double rest = window.FrameSeconds() - timer.SinceLast();
        if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
    }
    if (!options_.screenshot.empty()) {
        renderer.Draw();
        screenshotFailed_ = !Engine::Screenshot::SavePng(window.Renderer(), window.View().Viewport(), options_.screenshot);
    }
    renderer.Detach();
    return frames;
}

}  // namespace Vorlund::App
