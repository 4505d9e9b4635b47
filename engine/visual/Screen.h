#pragma once

namespace Vorlund::Engine {

// Values for Screen::sleepTimeout.
struct SleepTimeout {
    static constexpr int NEVER_SLEEP = -1;     // keep the display on while the game runs
    static constexpr int SYSTEM_SETTING = -2;  // the device's own setting
};

// The display the game draws on, in pixels. Headless runs use the portrait reference
// screen; the platform layer sets the real size.
class Screen {
public:
    static constexpr int REFERENCE_WIDTH = 720;
    static constexpr int REFERENCE_HEIGHT = 1280;

    static int Width();
    static int Height();
    // Ignores a size that is not positive in both directions, with a warning.
    static void SetSize(int width, int height);

    static inline int sleepTimeout = SleepTimeout::SYSTEM_SETTING;
};

}  // namespace Vorlund::Engine
