/*
 * Turns queued SDL events into pointer calls on the world's InputSystem, requests to the caller
 * and pause changes. Poll empties the queue through Handle, which converts positions with the
 * letterbox before passing them on. The followed finger and the focus, minimised and background
 * flags outlast a frame, while the requests start afresh at each Poll. Handle compares the paused
 * state before and after an event, so the world is told only of changes.
 */
#include "engine/platform/EventPump.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace Vorlund::Engine {

WindowRequests EventPump::Poll(const Letterbox& view, World& world) {
    WindowRequests requests;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, view, world, requests);
    return requests;
}

namespace {
// A press on a bar beside the screen hits nothing.
void PointerDown(InputSystem& input, Vector2 screen, int pointerId, const Letterbox& view) {
    if (view.Contains(screen)) input.PushDown(screen, pointerId);
}
}  // namespace

void EventPump::Handle(const SDL_Event& e, const Letterbox& view, World& world, WindowRequests& requests) {
    // Must be taken before the switch touches a flag. Reasons to pause may overlap: losing focus
    // and then being minimised sends one pause, and the world resumes only once both are over.
    bool wasPaused = Paused();
    InputSystem& input = world.System<InputSystem>();
    // Mouse events come in window units, finger events as fractions of the window, so each has its
    // own conversion.
    auto mouse = [&](int x, int y) { return view.WindowToScreen({static_cast<float>(x), static_cast<float>(y)}); };
    auto touch = [&](const SDL_TouchFingerEvent& f) { return view.NormalizedToScreen({f.x, f.y}); };
    auto fromMouse = [](const SDL_TouchFingerEvent& f) { return f.touchId == SDL_MOUSE_TOUCHID; };
    switch (e.type) {
        case SDL_QUIT: requests.quit = true; break;
        case SDL_KEYDOWN:
            // Key repeats are skipped, so holding the key down asks to go back once.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                requests.back = true;
            break;
        // SDL repeats each touch as a mouse event and, where asked, each mouse press as a touch:
        // a tap is taken as a finger, a click as the mouse, and their echoes are dropped.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                PointerDown(input, mouse(e.button.x, e.button.y), MOUSE_POINTER, view);
            break;
        case SDL_MOUSEMOTION:
            // Moves and releases are not tested against the view as presses are, so a drag begun
            // on the screen goes on over the bars and its release still arrives.
            if (e.motion.which != SDL_TOUCH_MOUSEID) input.PushMove(mouse(e.motion.x, e.motion.y), MOUSE_POINTER);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input.PushUp(mouse(e.button.x, e.button.y), MOUSE_POINTER);
            break;
        case SDL_FINGERDOWN:
            // While one finger is followed, further ones are ignored until it lifts.
            if (!finger_ && !fromMouse(e.tfinger)) {
                // Set before the press is tested against the view: a finger landing on a bar is
                // followed too, and keeps a second one from taking over.
                finger_ = e.tfinger.fingerId;
                PointerDown(input, touch(e.tfinger), TOUCH_POINTER, view);
            }
            break;
        case SDL_FINGERMOTION:
            // An empty finger_ equals no id, so motion is dropped when no finger is followed.
            if (finger_ == e.tfinger.fingerId && !fromMouse(e.tfinger)) input.PushMove(touch(e.tfinger), TOUCH_POINTER);
            break;
        case SDL_FINGERUP:
            if (finger_ == e.tfinger.fingerId && !fromMouse(e.tfinger)) {
                finger_.reset();
                input.PushUp(touch(e.tfinger), TOUCH_POINTER);
            }
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: minimized_ = false; break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: requests.resized = true; break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: background_ = true; break;
        case SDL_APP_DIDENTERFOREGROUND: background_ = false; break;
        default: break;
    }
    UpdatePause(world, wasPaused);
}

void EventPump::UpdatePause(World& world, bool wasPaused) {
    if (Paused() != wasPaused) world.SendApplicationPause(Paused());
}

}  // namespace Vorlund::Engine
