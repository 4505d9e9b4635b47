#pragma once
#include "engine/core/Math.h"

namespace Vorlund::Engine {

class InputSystem;

// The pointer as scripts read it, and synthetic pointer events for tests and the bot.
// Everything works on the current world; pushed events are handled at its next frame.
class Input {
public:
    // Only button 0, the primary pointer, exists.
    static bool GetMouseButtonDown(int button);  // went down in this frame
    static bool GetMouseButton(int button);      // is held
    static Vector3 MousePosition();              // screen pixels, z = 0
    static bool IsPointerOverInterface();

    static void PushPointerDown(Vector2 screen, int pointerId = 0);
    static void PushPointerMove(Vector2 screen, int pointerId = 0);
    static void PushPointerUp(Vector2 screen, int pointerId = 0);
    // A press and its release at one point, both handled in the next frame.
    static void Tap(Vector2 screen);

private:
    static InputSystem* System();
};

}  // namespace Vorlund::Engine
