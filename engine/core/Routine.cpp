/*
 * Drives coroutines from frame to frame: a routine suspends by leaving a wait state in its
 * promise, and Step resumes it once that state is satisfied. A routine awaiting another links to
 * it as a child, so stepping the outermost one walks down to the innermost that is waiting. The
 * awaitables made here only describe the wait; StepHandle judges it.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"

namespace Vorlund::Engine {

namespace {
constexpr double TIME_EPSILON = 1e-6;
}

// Swallows the exception after logging it: the routine then counts as done, and a caller awaiting
// it carries on as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine ended by an exception: {}", e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

bool Routine::Begin() {
    if (Done()) return true;
    // The routine may start others, and its owner's list may then move this object.
    Handle handle = handle_;
    handle.resume();
    return handle.done();
}

bool Routine::Step(float dt) { return Done() || StepHandle(handle_, dt); }

bool Routine::StepHandle(Handle h, float dt) {
    WaitState& w = h.promise().wait;
    if (w.kind == WaitState::Kind::Child) {
        if (!StepHandle(w.child, dt)) return false;
        // A finished child lets its caller go on in this same step, without the frame test below.
        w.kind = WaitState::Kind::None;
        w.child = {};
    } else if (w.fromFrame >= detail::CurrentFrame()) {
        return false;  // suspended this frame
    } else {
        switch (w.kind) {
            case WaitState::Kind::Seconds:
                if (detail::CurrentTime() + TIME_EPSILON < w.until) return false;
                break;
            case WaitState::Kind::Until:
                if (!w.predicate()) return false;
                break;
            case WaitState::Kind::Motion:
                // With duration 0.5 and frames of 0.25, the step runs in the starting frame and
                // the next; the third frame resumes the routine.
                if (w.elapsed < w.duration) {
                    w.step(dt);
                    w.elapsed += dt;
                    return false;
                }
                break;
            default:
                break;
        }
    }
    // Cleared before resuming, since the routine stores its next wait here while it runs.
    w = WaitState{};
    h.resume();
    return h.done();
}

bool Routine::await_suspend(Handle caller) {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    // False resumes the caller at once, so a child that ends without waiting costs no frame.
    if (handle_.done()) return false;
    WaitState& w = caller.promise().wait;
    w = WaitState{};
    w.kind = WaitState::Kind::Child;
    w.child = handle_;
    return true;
}

detail::WaitAwaiter Wait(float seconds) {
    detail::WaitAwaiter a;
    a.state.kind = Routine::WaitState::Kind::Seconds;
    a.state.until = detail::CurrentTime() + seconds;
    return a;
}

detail::WaitAwaiter NextFrame() {
    detail::WaitAwaiter a;
    a.state.kind = Routine::WaitState::Kind::NextFrame;
    return a;
}

detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    detail::WaitAwaiter a;
    a.state.kind = Routine::WaitState::Kind::Until;
    a.state.predicate = std::move(predicate);
    return a;
}

MoveForAwaiter MoveFor(float duration, std::function<void(float)> step) {
    MoveForAwaiter a;
    a.state.kind = Routine::WaitState::Kind::Motion;
    a.state.duration = duration;
    a.state.step = std::move(step);
    return a;
}

void MoveForAwaiter::await_suspend(Routine::Handle caller) {
    float dt = detail::CurrentDeltaTime();
    // Must come before the base call, which moves state into the promise.
    state.step(dt);
    state.elapsed = dt;
    detail::WaitAwaiter::await_suspend(caller);
}

}  // namespace Vorlund::Engine
