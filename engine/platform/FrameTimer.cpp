/*
 * Measures the time between frames with SDL's performance counter.
 */
#include "engine/platform/FrameTimer.h"

#include <SDL2/SDL_timer.h>

#include <algorithm>

namespace Vorlund::Engine {

FrameTimer::FrameTimer() : last_(SDL_GetPerformanceCounter()) {}

double FrameTimer::SinceLast() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
}

float FrameTimer::Next() {
    double seconds = SinceLast();
    last_ = SDL_GetPerformanceCounter();
    // After a 2 second stall this gives 0.1; the other 1.9 are dropped, not carried over, since
    // last_ has already moved on.
    return std::min(static_cast<float>(seconds), MAX_STEP);
}

}  // namespace Vorlund::Engine
