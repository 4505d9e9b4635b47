#include "app/GameRunner.h"

#include "app/HeadlessScreenshot.h"
#include "app/ProfileTool.h"
#include "app/Autoplay.h"
#include "app/ScenarioRunner.h"
#include "app/ServiceShutdown.h"
#include "app/StopRequest.h"

#include <SDL2/SDL_timer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/OpenAlAudioBackend.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/BackgroundWork.h"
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
#include "game/flow/Config.h"
#include "game/flow/NextCases.h"
#include "game/flow/OutcomeCatalogue.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::App {

namespace {
constexpr double DEFAULT_HEADLESS_SECONDS = 10.0;
// How long a headless run waits for the services' start-up in the background before playing.
constexpr std::chrono::milliseconds SERVICE_START_UP_WAIT{5000};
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

// What lives from Start() to Finish(), in the order it is made; it goes in the reverse order.
struct GameRunner::Session {
    StopRequest stop;  // before the window: SDL then leaves the signals to us
    std::unique_ptr<Engine::GameWindow> window;
    std::optional<Engine::KeyValueStore> store;
    std::optional<ServiceShutdown> services;
    std::unique_ptr<Engine::AudioBackend> audio;
    // Headless time is game time: the wall clock moves with the fixed steps. The clock
    // outlives the world, whose last callbacks still read it.
    std::optional<Engine::ManualClock> clock;
    std::optional<Engine::World> world;
    Engine::EventPump events;
    std::optional<Engine::FrameTimer> timer;
    // The window (and popup over it) whose next cases are read and drawn ahead.
    Engine::Ref<Engine::SceneObject> aheadFor, aheadForPopup;
    double limit = 0;  // game seconds in a window; headless, the frames to play
    std::uint64_t frames = 0;
    bool scenarioPlayed = false;  // or the bot's game
};

GameRunner::GameRunner(Options options) : options_(std::move(options)) {}

GameRunner::~GameRunner() = default;

int GameRunner::Run() {
    if (Start()) {
        while (Frame()) WaitOutFrame();
    }
    return Finish();
}

bool GameRunner::Start() {
    if (!options_.script.empty()) {
        std::string problem;
        scenario_ = Scenario::Load(options_.script, problem);
        if (!scenario_) {
            std::fprintf(stderr, "tollybrook: --script %s\n", problem.c_str());
            startProblem_ = 2;
            return false;
        }
        options_.headless = true;
        // What a scenario meets must not change from run to run: a platform game's volleys, a
        // slot's spin and the like draw on the random source.
        if (!options_.seed) options_.seed = 1;
    }
    if (options_.autoplay) {
        options_.headless = true;
        if (!options_.seed) options_.seed = 1;  // a bot's run is repeatable
    }
    session_ = std::make_unique<Session>();
    Session& s = *session_;
    if (!options_.headless) {
        if (options_.canvas || HasDisplay())
            s.window = Engine::GameWindow::Open("Tollybrook", options_.size ? options_.size->width : 0,
                                                options_.size ? options_.size->height : 0);
        if (!s.window) std::puts("tollybrook: no display, running headless");
    }
    if (options_.seed) Engine::Random::InitState(*options_.seed);
    // A window reports its own size; a headless screen is the phone asked for.
    if (!s.window && options_.size) Engine::Screen::SetSize(options_.size->width, options_.size->height);

    Engine::DataFolder::Use(Engine::DataFolder::Resolve(options_.dataDir));
    Engine::Settings::Load(Engine::Settings::ShippedFile(), Engine::DataFolder::File("settings.json"));
    s.store.emplace(Engine::DataFolder::File(PROFILE_FILE_NAME));
    Engine::Prefs::Install(&*s.store);
    s.services.emplace();
    // A device plays in real time, so headless runs keep the null backend's game time.
    if (s.window) s.audio = Engine::OpenAlAudioBackend::Choose();
    Engine::AudioBackend::Install(s.audio.get());
    Brackwater::SoundBank::StartUp();

    s.world.emplace();
    if (!s.window) {
        // A whole second: every whole step count then lands on the second it should.
        s.clock.emplace(scenario_ || options_.autoplay ? ScenarioRunner::START_LOCAL_SECONDS : std::floor(Engine::SystemClock().LocalNow()));
        Engine::Clock::Install(&*s.clock);
        s.world->AdvanceClockWithTime(&*s.clock);
    }
    OpenGameScene(*s.world);
    if (s.window)
        StartWindowed();
    else
        StartHeadless();
    return true;
}

bool GameRunner::Frame() {
    if (!session_ || !session_->world) return false;
    return session_->window ? WindowedFrame() : HeadlessFrame();
}

int GameRunner::Finish() {
    if (!session_) return startProblem_;
    Session& s = *session_;
    if (s.window) {
        auto& renderer = s.world->System<Engine::Renderer>();
        if (!options_.screenshot.empty()) {
            renderer.Draw();
            screenshotFailed_ =
                !Engine::Screenshot::SavePng(s.window->Renderer(), s.window->View().Viewport(), options_.screenshot);
        }
        renderer.Detach();
    } else if (!options_.screenshot.empty()) {
        // Only the last frame is drawn: headless play costs no drawing.
        screenshotFailed_ = !HeadlessScreenshot::Save(*s.world, options_.screenshot);
    }
    // Leaving the game backgrounds it first, as a phone does before it closes an app.
    s.world->SendApplicationPause(true);
    s.world->SendApplicationQuit();
    const std::size_t alive = s.world->ObjectCount();
    const double seconds = s.world->Time();
    Stick::Navigator::Reset();
    s.world.reset();
    Engine::Clock::Install(nullptr);
    s.clock.reset();
    s.window.reset();

    std::printf("tollybrook: %llu frames in %.2f s of game time, %zu scene objects alive\n",
                static_cast<unsigned long long>(s.frames), seconds, alive);
    s.store->Checkpoint();
    Engine::Prefs::Install(nullptr);
    Engine::AudioBackend::Install(nullptr);
    session_.reset();  // the services' start-up gets a moment to end before they stop
    return screenshotFailed_ || scenarioFailed_ ? 1 : 0;
}

void GameRunner::OpenGameScene(Engine::World& world) {
    if (options_.open.empty())
        Brackwater::CaseController::startWindow.reset();
    else
        Brackwater::CaseController::startWindow = options_.open;
    Engine::Template* scene = Engine::TemplateLibrary::Load(Brackwater::Config::GAME_SCENE);
    if (!scene || !scene->Instantiate(world)) {
        Engine::Log::Error("the game scene '{}' could not be made", Brackwater::Config::GAME_SCENE);
        if (!options_.open.empty()) Stick::Navigator::OpenWindow(options_.open);
    }
}

void GameRunner::StartHeadless() {
    // Game time runs faster than the services' start-up in the background: without the wait a
    // short run would quit before analytics is ready and lose its events, on fast machines
    // only. Services that are not available say so themselves.
    Analytics::GameAnalytics::Instance().WaitForStartUp(SERVICE_START_UP_WAIT);
    std::printf("tollybrook: headless %dx%d\n", Engine::Screen::Width(), Engine::Screen::Height());
    std::fflush(stdout);
    // At least one frame, so that the scene is built and a screenshot shows it.
    const double step = Engine::World::FIXED_STEP;
    session_->limit = std::max(1.0, std::round(options_.seconds.value_or(DEFAULT_HEADLESS_SECONDS) / step));
}

bool GameRunner::HeadlessFrame() {
    Session& s = *session_;
    if (scenario_) {
        // A scenario moves game time itself: it plays whole in the first frame.
        if (s.scenarioPlayed) return false;
        s.scenarioPlayed = true;
        ScenarioRunner runner(*s.world, *s.clock, std::cout);
        scenarioFailed_ = !runner.Run(*scenario_);
        s.frames = runner.Frames();
        return true;
    }
    if (options_.autoplay) {
        // The bot moves game time itself: it plays whole in the first frame.
        if (s.scenarioPlayed) return false;
        s.scenarioPlayed = true;
        Autoplay player(*s.world, std::cout, options_.seed.value_or(1));
        scenarioFailed_ = !player.Run(*options_.autoplay);
        s.frames = player.Frames();
        return true;
    }
    if (static_cast<double>(s.frames) >= s.limit || StopRequest::Requested()) return false;
    s.world->Tick(Engine::World::FIXED_STEP);
    ++s.frames;
    // All of it, at every frame: what a run plays never depends on how fast the machine is.
    Engine::BackgroundWork::RunIdle(std::chrono::microseconds::max());
    return true;
}

void GameRunner::StartWindowed() {
    Session& s = *session_;
    std::printf("tollybrook: window %dx%d, renderer %s\n", Engine::Screen::Width(), Engine::Screen::Height(),
                s.window->RendererName());
    std::fflush(stdout);
    s.world->System<Engine::Renderer>().SetTarget(s.window->Renderer(), s.window->View().Viewport());
    s.world->FreeAtIdle(true);
    s.limit = options_.seconds.value_or(std::numeric_limits<double>::infinity());
    s.timer.emplace();
}

bool GameRunner::WindowedFrame() {
    Session& s = *session_;
    // At least one frame, so that the scene is built and a screenshot shows it.
    if (s.frames > 0 && s.world->Time() >= s.limit) return false;
    Engine::WindowRequests requests = s.events.Poll(s.window->View(), *s.world);
    if (requests.quit || StopRequest::Requested()) return false;
    if (requests.back) GoBack();
    if (requests.resized) {
        s.window->RefreshSize();
        s.world->System<Engine::Renderer>().SetTarget(s.window->Renderer(), s.window->View().Viewport());
    }
    s.window->KeepAwake();
    s.world->Tick(s.timer->Next());
    s.window->Present();
    if (++s.frames == 1) ReportFirstFrame();
    // What is left of the frame is the idle moment for background work (where it is not on threads).
    const auto left = [&] {
        const double seconds = s.window->FrameSeconds() - s.timer->SinceLast();
        return std::chrono::microseconds(static_cast<std::int64_t>(std::max(0.0, seconds) * 1e6));
    };
    Engine::BackgroundWork::RunIdle(left());
    s.world->FreeCollected();
    // The shared parts and the templates of the windows the player can open next, then their
    // drawings: no switch reads a file or rasterises.
    Engine::Renderer& renderer = s.world->System<Engine::Renderer>();
    Engine::SceneObject* window = Stick::Navigator::CurrentWindow();
    Engine::SceneObject* popup = Stick::Navigator::CurrentPopup();
    if (window && (s.aheadFor != window || s.aheadForPopup != popup)) {
        s.aheadFor = window;
        s.aheadForPopup = popup;
        const std::vector<std::string> next = Brackwater::NextCases::Now();
        Engine::TemplateLibrary::Expect(next);
        renderer.ExpectWindows(Brackwater::NextCases::Drawn(next));
    }
    if (left().count() > 0) Engine::TemplateLibrary::ReadAhead(left());
    if (left().count() > 0) renderer.PreloadAhead();
    // The rap sheet and the map's pips find the story's outcomes read when they first show.
    if (left().count() > 0) Brackwater::OutcomeCatalogue::ReadAhead(left());
    return true;
}

void GameRunner::WaitOutFrame() {
    if (!session_ || !session_->window) return;
    // Vsync paces the loop where the display has it; elsewhere wait out the frame.
    const double rest = session_->window->FrameSeconds() - session_->timer->SinceLast();
    if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
}

}  // namespace Vorlund::App
