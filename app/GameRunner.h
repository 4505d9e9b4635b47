#pragma once
#include <cstdint>
#include <optional>

#include "app/Scenario.h"

#include "app/Options.h"

namespace Vorlund::Engine {
class GameWindow;
class ManualClock;
class World;
}  // namespace Vorlund::Engine

namespace Vorlund::App {

// Sets up the engine, opens the first window and runs the frame loop: in a desktop
// window when there is a display, else headless with fixed steps and game time. A scenario
// is always played headless.
class GameRunner {
public:
    explicit GameRunner(Options options) : options_(std::move(options)) {}
    int Run();

    // Where a phone's back button goes (Escape on the desktop): the top popup closes, and
    // the window shows again when it was the last one. Without a popup it does nothing.
    static void GoBack();

private:
    // The permanent game objects, which open the first window; the window alone without them.
    void OpenGameScene(Engine::World& world);
    std::uint64_t RunHeadless(Engine::World& world, Engine::ManualClock& clock);
    std::uint64_t RunWindowed(Engine::World& world, Engine::GameWindow& window);

    Options options_;
    std::optional<Scenario> scenario_;
    bool screenshotFailed_ = false;
    bool scenarioFailed_ = false;
};

}  // namespace Vorlund::App
