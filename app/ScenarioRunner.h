#pragma once
#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include "app/Scenario.h"

namespace Vorlund::Engine {
class ManualClock;
class SceneObject;
class World;
}  // namespace Vorlund::Engine

namespace Vorlund::App {

// Plays a scenario on a headless world: each step printed as it starts, game time moved in
// fixed steps, taps delivered through the input system. Stops at the first step whose
// expectation is not met, saying what was found instead.
class ScenarioRunner {
public:
    static constexpr double DEFAULT_WAIT_FOR_SECONDS = 10.0;
    // A drag moves the finger over this many frames between its press and its release.
    static constexpr int DRAG_FRAMES = 8;
    // Local time a scenario starts at, 2026-01-01 07:00:00, so that what it meets does not
    // depend on when it runs (before 08:00, the daily bonus waits for a clock step).
    static constexpr double START_LOCAL_SECONDS = 1767250800.0;

    // `clock` is the local clock that moves with game time (the clock step sets it).
    ScenarioRunner(Engine::World& world, Engine::ManualClock& clock, std::ostream& out)
        : world_(world), clock_(clock), out_(out) {}

    // Plays one frame (the game's start), then the steps. True when every step was met;
    // else the report names the line and what was found.
    bool Run(const Scenario& scenario);
    std::uint64_t Frames() const { return frames_; }

private:
    // Empty when the step was met; else what was found instead.
    std::string Play(const ScenarioStep& step);
    std::string WaitFor(const ScenarioStep& step);
    std::string Tap(const std::string& what, const Engine::SceneObject& target);
    std::string Drag(const std::string& from, const std::string& to);
    std::string Press(const std::string& operation);
    std::string Pick(int number);
    std::string SetClock(const ScenarioStep& step);
    std::string ExpectAudio(const ScenarioStep& step);
    std::string ExpectFail(const ScenarioStep& step);
    void HeardFail(const std::string& failInfo);
    void RunSeconds(double seconds);
    void Frame();

    Engine::World& world_;
    Engine::ManualClock& clock_;
    std::ostream& out_;
    std::uint64_t frames_ = 0;
    std::map<std::string, std::uint64_t> heard_;  // the audio backend's play counts at the last 'played' check
    std::string lastFail_;                        // the fail info of the last fail reported
};

}  // namespace Vorlund::App
