#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/platform/Letterbox.h"

namespace Vorlund::Engine {

// The desktop window the game is drawn in: portrait at the reference size (smaller when the
// display is), resizable, with a vsync'd renderer. It reports the screen's pixel size to
// Screen and keeps the display awake while Screen::sleepTimeout asks for it.
class GameWindow {
public:
    // Null, with the reason logged, when there is no display or no renderer for it. A size
    // of 0 x 0 asks for the reference size shrunk to the display; another is asked for as is.
    static std::unique_ptr<GameWindow> Open(const std::string& title, int width = 0, int height = 0);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    const Letterbox& View() const { return view_; }
    const char* RendererName() const;

    // Reads the window's size again after a resize and passes it on to Screen.
    void RefreshSize();
    // Follows Screen::sleepTimeout: the screen saver is off while it is NEVER_SLEEP.
    void KeepAwake();
    void Present();
    // Seconds a frame should last at the display's refresh rate.
    double FrameSeconds() const { return frameSeconds_; }

private:
    GameWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Letterbox view_;
    double frameSeconds_ = 1.0 / 60.0;  // when the display does not say
    int sleepTimeout_ = 0;
    bool awakeKnown_ = false;
};

}  // namespace Vorlund::Engine
