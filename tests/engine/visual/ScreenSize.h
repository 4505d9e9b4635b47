#pragma once
#include "engine/visual/Screen.h"

namespace Vorlund::Engine::VisualTesting {

// Sets the process-wide screen size for one test and puts the reference size back.
struct ScreenSize {
    ScreenSize(int width, int height) { Screen::SetSize(width, height); }
    ~ScreenSize() { Screen::SetSize(Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT); }
    ScreenSize(const ScreenSize&) = delete;
    ScreenSize& operator=(const ScreenSize&) = delete;
};

}  // namespace Vorlund::Engine::VisualTesting
