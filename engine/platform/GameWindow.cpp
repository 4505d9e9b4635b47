#include "engine/platform/GameWindow.h"

#include "engine/core/Log.h"
#include "engine/visual/Screen.h"

namespace Vorlund::Engine {

namespace {

constexpr Uint32 CONFIGURE_WAIT_MS = 500;

// The reference size, shrunk to fit the display's usable area with the aspect kept.
SDL_Point InitialSize() {
    int w = Screen::REFERENCE_WIDTH, h = Screen::REFERENCE_HEIGHT;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.h < h) {
        h = usable.h * 9 / 10;
        w = h * Screen::REFERENCE_WIDTH / Screen::REFERENCE_HEIGHT;
    }
    return {w, h};
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning("no display for a window: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<GameWindow> window(new GameWindow());
    SDL_Point size = width > 0 && height > 0 ? SDL_Point{width, height} : InitialSize();
    window->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_) {
        Log::Warning("the window could not be opened: {}", SDL_GetError());
        return nullptr;
    }
    // The software renderer by default: it draws a frame of this game well within a 60 Hz
    // frame, gives the same pixels everywhere, and starts in a fraction of the time and
    // memory an OpenGL context takes. SDL_RENDER_DRIVER in the environment still chooses.
    // It then presents its own pixels: SDL would otherwise bring up an OpenGL context just
    // to show them.
#ifdef __EMSCRIPTEN__
    // In a browser WebGL draws on the phone's GPU; the software renderer would blend every
    // pixel on the page's one thread (a board cost 18 ms a frame that way, 1.6 ms with WebGL).
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengles2", SDL_HINT_DEFAULT);
#else
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
#endif
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && SDL_strcasecmp(driver, "software") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!window->renderer_) window->renderer_ = SDL_CreateRenderer(window->window_, -1, 0);
    if (!window->renderer_) {
        Log::Warning("no renderer for the window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window->window_), &mode) == 0 && mode.refresh_rate > 0)
        window->frameSeconds_ = 1.0 / mode.refresh_rate;
    // A window manager, or an X server slow under load, may configure the window only after
    // it is made: wait a moment for the size asked for, then go by the size it really got.
    for (Uint32 start = SDL_GetTicks(); SDL_GetTicks() - start < CONFIGURE_WAIT_MS; SDL_Delay(5)) {
        SDL_PumpEvents();
        int w = 0, h = 0;
        SDL_GetWindowSize(window->window_, &w, &h);
        if (w == size.x && h == size.y) break;
    }
    window->RefreshSize();
    window->KeepAwake();
    return window;
}

GameWindow::~GameWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // With no subsystem left in use, SDL lets go of the rest of what video brought up.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

const char* GameWindow::RendererName() const {
    SDL_RendererInfo info;
    return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "none";
}

void GameWindow::RefreshSize() {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    view_ = Letterbox::Fit(w, h, pw, ph);
    Screen::SetSize(view_.Viewport().w, view_.Viewport().h);
}

void GameWindow::KeepAwake() {
    if (awakeKnown_ && sleepTimeout_ == Screen::sleepTimeout) return;
    awakeKnown_ = true;
    sleepTimeout_ = Screen::sleepTimeout;
    if (sleepTimeout_ == SleepTimeout::NEVER_SLEEP)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void GameWindow::Present() { SDL_RenderPresent(renderer_); }

}  // namespace Vorlund::Engine
