#include "app/GameRunner.h"

#include "app/HeadlessScreenshot.h"
#include "app/ProfileTool.h"
#include "app/ScenarioRunner.h"
#include "app/ServiceShutdown.h"
#include "app/StopRequest.h"

#include <SDL2/SDL_timer.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/OpenAlAudioBackend.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FrameTimer.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/visual/Screen.h"
#include "framework/navigation/Navigator.h"
#include "game/audio/SoundBank.h"
#include "game/flow/CaseController.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::App {

namespace {
constexpr double DEFAULT_HEADLESS_SECONDS = 10.0;
// How long a headless run waits for the services' start-up on its worker before playing.
constexpr std::chrono::milliseconds SERVICE_START_UP_WAIT{5000};
// The permanent objects of the game: the root controller and its services.
constexpr const char* GAME_SCENE = "GameScene";
// When set in the environment, the windowed program prints when its first frame was shown.
constexpr const char* FIRST_FRAME_REPORT = "TOLLYBROOK_REPORT_FIRST_FRAME";

const auto processStart = std::chrono::steady_clock::now();

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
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

void GameRunner::GoBack() {
    if (Stick::Navigator::PopupCount() == 0) return;
    Stick::Navigator::CloseCurrentPopup();
    if (Stick::Navigator::PopupCount() == 0) Stick::Navigator::ShowCurrentWindow();
}

int GameRunner::Run() {
    if (!options_.script.empty()) {
        std::string problem;
        scenario_ = Scenario::Load(options_.script, problem);
        if (!scenario_) {
            std::fprintf(stderr, "tollybrook: --script %s\n", problem.c_str());
            return 2;
        }
        options_.headless = true;
    }
    StopRequest stop;  // before the window: SDL then leaves the signals to us
    std::unique_ptr<Engine::GameWindow> window;
    if (!options_.headless) {
        if (HasDisplay())
            window = Engine::GameWindow::Open("Tollybrook", options_.size ? options_.size->width : 0,
                                              options_.size ? options_.size->height : 0);
        if (!window) std::puts("tollybrook: no display, running headless");
    }
    if (options_.seed) Engine::Random::InitState(*options_.seed);
    // A window reports its own size; a headless screen is the phone asked for.
    if (!window && options_.size) Engine::Screen::SetSize(options_.size->width, options_.size->height);

    Engine::DataFolder::Use(Engine::DataFolder::Resolve(options_.dataDir));
    Engine::Settings::Load(Engine::Settings::ShippedFile(), Engine::DataFolder::File("settings.json"));
    Engine::KeyValueStore store(Engine::DataFolder::File(PROFILE_FILE_NAME));
    Engine::Prefs::Install(&store);
    ServiceShutdown services;
    // A device plays in real time, so headless runs keep the null backend's game time.
    std::unique_ptr<Engine::AudioBackend> audio = window ? Engine::OpenAlAudioBackend::Choose() : nullptr;
    Engine::AudioBackend::Install(audio.get());
    Brackwater::SoundBank::RegisterAll();

    std::uint64_t frames = 0;
    std::size_t alive = 0;
    double seconds = 0;
    {
        // Headless time is game time: the wall clock moves with the fixed steps. The clock
        // outlives the world, whose last callbacks still read it.
        std::optional<Engine::ManualClock> clock;
        Engine::World world;
        if (!window) {
            // A whole second: every whole step count then lands on the second it should.
            clock.emplace(std::floor(Engine::SystemClock().LocalNow()));
            Engine::Clock::Install(&*clock);
            world.AdvanceClockWithTime(&*clock);
        }

        OpenGameScene(world);
        frames = window ? RunWindowed(world, *window) : RunHeadless(world, *clock);
        // Leaving the game backgrounds it first, as a phone does before it closes an app.
        world.SendApplicationPause(true);
        world.SendApplicationQuit();
        alive = world.ObjectCount();
        seconds = world.Time();
        Stick::Navigator::Reset();
    }
    Engine::Clock::Install(nullptr);
    window.reset();

    std::printf("tollybrook: %llu frames in %.2f s of game time, %zu scene objects alive\n",
                static_cast<unsigned long long>(frames), seconds, alive);
    store.Checkpoint();
    Engine::Prefs::Install(nullptr);
    Engine::AudioBackend::Install(nullptr);
    return screenshotFailed_ || scenarioFailed_ ? 1 : 0;
}

void GameRunner::OpenGameScene(Engine::World& world) {
    if (options_.open.empty())
        Brackwater::CaseController::startWindow.reset();
    else
        Brackwater::CaseController::startWindow = options_.open;
    Engine::Template* scene = Engine::TemplateLibrary::Load(GAME_SCENE);
    if (!scene || !scene->Instantiate(world)) {
        Engine::Log::Error("the game scene '{}' could not be made", GAME_SCENE);
        if (!options_.open.empty()) Stick::Navigator::OpenWindow(options_.open);
    }
}

std::uint64_t GameRunner::RunHeadless(Engine::World& world, Engine::ManualClock& clock) {
    // Game time runs faster than the services' start-up on its worker: without the wait a
    // short run would quit before analytics is ready and lose its events, on fast machines
    // only. Services that are not available say so themselves.
    Analytics::GameAnalytics::Instance().WaitForStartUp(SERVICE_START_UP_WAIT);
    std::printf("tollybrook: headless %dx%d\n", Engine::Screen::Width(), Engine::Screen::Height());
    std::fflush(stdout);
    if (scenario_) {
        ScenarioRunner runner(world, clock, std::cout);
        scenarioFailed_ = !runner.Run(*scenario_);
        if (!options_.screenshot.empty()) screenshotFailed_ = !HeadlessScreenshot::Save(world, options_.screenshot);
        return runner.Frames();
    }
    // At least one frame, so that the scene is built and a screenshot shows it.
    const double step = Engine::World::FIXED_STEP;
    const double wanted = std::max(1.0, std::round(options_.seconds.value_or(DEFAULT_HEADLESS_SECONDS) / step));
    std::uint64_t frames = 0;
    while (static_cast<double>(frames) < wanted && !StopRequest::Requested()) {
        world.Tick(Engine::World::FIXED_STEP);
        ++frames;
    }
    // Only the last frame is drawn: headless play costs no drawing.
    if (!options_.screenshot.empty()) screenshotFailed_ = !HeadlessScreenshot::Save(world, options_.screenshot);
    return frames;
}

std::uint64_t GameRunner::RunWindowed(Engine::World& world, Engine::GameWindow& window) {
    std::printf("tollybrook: window %dx%d, renderer %s\n", Engine::Screen::Width(), Engine::Screen::Height(),
                window.RendererName());
    std::fflush(stdout);
    auto& renderer = world.System<Engine::Renderer>();
    renderer.SetTarget(window.Renderer(), window.View().Viewport());
    Engine::EventPump events;
    Engine::FrameTimer timer;
    double limit = options_.seconds.value_or(std::numeric_limits<double>::infinity());
    std::uint64_t frames = 0;
    // At least one frame, so that the scene is built and a screenshot shows it.
    while (frames == 0 || world.Time() < limit) {
        Engine::WindowRequests requests = events.Poll(window.View(), world);
        if (requests.quit || StopRequest::Requested()) break;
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
