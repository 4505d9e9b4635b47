#pragma once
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
#include "game/audio/SoundBank.h"
#include "game/flow/CaseController.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::Bench {

namespace fs = std::filesystem;

// The game as a headless run starts it, on a fresh data folder: the profile store, the local
// analytics and attribution files, the game scene with its controller, panels, sound (its music
// made ahead as the game has it) and notifications, the first window opened by the controller at
// the first frame.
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
        Brackwater::SoundBank::StartUp();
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

}  // namespace Vorlund::Bench
