#pragma once
#include <cstdint>

namespace Vorlund::Engine {

// Real time between frames of the windowed loop. A long stall (a dragged window, a
// debugger, the app in the background) counts as one long frame at most, so physics and
// routines never jump far.
class FrameTimer {
public:
    static constexpr float MAX_STEP = 0.1f;  // seconds

    FrameTimer();
    // Seconds since the previous call (or since construction), clamped to MAX_STEP.
    float Next();
    // Seconds since the previous call, without counting a frame.
    double SinceLast() const;

private:
    std::uint64_t last_;
};

}  // namespace Vorlund::Engine
