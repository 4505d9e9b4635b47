#pragma once
#include <memory>
#include <optional>

#include "app/Scenario.h"

#include "app/Options.h"

namespace Vorlund::Engine {
class World;
}  // namespace Vorlund::Engine

namespace Vorlund::App {

// Sets up the engine, opens the first window and plays the game frame by frame: in a desktop
// window when there is a display, else headless with fixed steps and game time. A scenario
// is always played headless. The desktop calls Run(); the browser, which must never block, calls
// Start(), then Frame() from its frame callback, then Finish().
class GameRunner {
public:
    explicit GameRunner(Options options);
    ~GameRunner();
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;

    // The whole run: start, frames until the game stops (paced by the display), finish; the
    // program's exit code.
    int Run();

    // Everything up to the first frame. False when there is nothing to play; Finish() then
    // gives the exit code.
    bool Start();
    // Plays one frame (events, a step of the world, the picture, then background work in what is
    // left of the frame) unless the run is over; false when it is, and nothing was played.
    bool Frame();
    // The teardown: the last screenshot, the pause and quit the world hears, the store's
    // checkpoint and the summary line; the program's exit code.
    int Finish();

    // Where a phone's back button goes (Escape on the desktop): the top popup closes, and
    // the window shows again when it was the last one. Without a popup it does nothing.
    static void GoBack();

private:
    struct Session;

    // The permanent game objects, which open the first window; the window alone without them.
    void OpenGameScene(Engine::World& world);
    void StartHeadless();
    void StartWindowed();
    bool HeadlessFrame();
    bool WindowedFrame();
    // The desktop window's wait for the next frame where the display does not pace it.
    void WaitOutFrame();

    Options options_;
    std::optional<Scenario> scenario_;
    std::unique_ptr<Session> session_;  // what lives from Start() to Finish()
    int startProblem_ = 0;
    bool screenshotFailed_ = false;
    bool scenarioFailed_ = false;
};

}  // namespace Vorlund::App
