#pragma once
#include "engine/core/Coroutine.h"
#include <cstdint>
#include <functional>
#include <utility>

namespace Vorlund::Engine {

// A timed routine on C++20 coroutines. The frame is owned by one move-only Routine,
// normally held by the component that started it; destroying the owner ends it.
// Rules: no capturing lambda coroutines, no reference parameters, cleanup through RAII.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What a suspended routine waits for; checked once a frame by its owner.
    struct WaitState {
        enum class Kind { None, NextFrame, Seconds, Until, Motion, Child } kind = Kind::None;
        std::uint64_t fromFrame = 0;  // never resumed in the frame it suspended in
        double until = 0;             // Seconds: game time to resume at
        std::function<bool()> predicate;
        std::function<void(float)> step;  // Motion: called each frame with the frame time
        float duration = 0, elapsed = 0;
        Handle child;  // Child: the awaited routine (owned by the awaiting frame)
    };

    struct promise_type {
        WaitState wait;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    // Resumes the routine if what it waits for has happened. Returns true when it has ended.
    bool Step(float dt);
    // Runs it up to its first wait. Returns true when it ended already.
    bool Begin();

    // Awaiting a routine runs it at once and resumes the caller when it ends.
    bool await_ready() const noexcept { return Done(); }
    bool await_suspend(Handle caller);
    void await_resume() const noexcept {}

private:
    static bool StepHandle(Handle h, float dt);
    Handle handle_;
};

namespace detail {
std::uint64_t CurrentFrame();
double CurrentTime();
float CurrentDeltaTime();

// Base of the awaitables: fills the caller's wait state.
struct WaitAwaiter {
    Routine::WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle caller) {
        state.fromFrame = CurrentFrame();
        caller.promise().wait = std::move(state);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the first frame whose game time is at least `seconds` later.
detail::WaitAwaiter Wait(float seconds);
// Resumes in the next frame.
detail::WaitAwaiter NextFrame();
// Resumes in the first later frame where the predicate holds.
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);

// A timed motion: `step(dt)` runs in the starting frame and every frame after it; the
// routine goes on once it is resumed with elapsed >= duration.
struct MoveForAwaiter : detail::WaitAwaiter {
    void await_suspend(Routine::Handle caller);
};
MoveForAwaiter MoveFor(float duration, std::function<void(float)> step);

}  // namespace Vorlund::Engine
