#pragma once
#include <SDL2/SDL.h>

#include <optional>

#include "engine/platform/Letterbox.h"

namespace Vorlund::Engine {

class World;

// What the window asked for in one frame, beyond pointer input.
struct WindowRequests {
    bool quit = false;     // the window was closed
    bool back = false;     // Escape, or a phone's back key
    bool resized = false;  // the drawable size may have changed
};

// Drains SDL's event queue once a frame. The mouse and the first finger down become the
// engine's primary pointer (in screen pixels through the letterbox); a tap or a click is one
// press, though SDL also sends it as the other kind. Losing focus, being minimised or sent to
// the background pauses the world, coming back resumes it.
class EventPump {
public:
    static constexpr int MOUSE_POINTER = 0;
    static constexpr int TOUCH_POINTER = 1;

    WindowRequests Poll(const Letterbox& view, World& world);
    // Handles one event; Poll calls it for each queued one.
    void Handle(const SDL_Event& event, const Letterbox& view, World& world, WindowRequests& requests);

    bool Paused() const { return !focused_ || minimized_ || background_; }

private:
    void UpdatePause(World& world, bool wasPaused);

    std::optional<SDL_FingerID> finger_;  // the touch that is the primary pointer
    bool focused_ = true;
    bool minimized_ = false;
    bool background_ = false;
};

}  // namespace Vorlund::Engine
