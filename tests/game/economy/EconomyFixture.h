#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "game/economy/AchievementLibrary.h"
#include "game/flow/Config.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace Vorlund::Brackwater {

// Stands in for the root controller as the runner of rolling counters.
class RoutineRunner final : public Engine::Component {};

// A headless world with the real templates and achievement content, a profile in a fresh
// in-memory store, analytics recorded and log lines captured. The world goes first, so what
// its components do while they are destroyed still reaches the store.
class EconomyFixture : public ::testing::Test {
protected:
    EconomyFixture() {
        Engine::Prefs::Install(&store);
        recorder.Install();
        AchievementLibrary::SetRoot(Testing::HeadlessWorld::Resources("achievements"));
        runner = headless->world().CreateObject("Runner")->AddComponent<RoutineRunner>();
        Config::routineRunner = runner;
    }
    ~EconomyFixture() override {
        headless.reset();
        Config::routineRunner = nullptr;
        AchievementLibrary::SetRoot(Testing::HeadlessWorld::Resources("achievements"));
        Engine::Prefs::Install(nullptr);
    }

    void Run(double seconds) { headless->Run(seconds); }
    void Frame() { headless->Frame(); }
    Engine::World& world() { return headless->world(); }

    Engine::KeyValueStore store;
    Testing::AnalyticsRecorder recorder;
    Testing::LogCapture log;
    std::unique_ptr<Testing::HeadlessWorld> headless = std::make_unique<Testing::HeadlessWorld>();
    RoutineRunner* runner = nullptr;
};

}  // namespace Vorlund::Brackwater
