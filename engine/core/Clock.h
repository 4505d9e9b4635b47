#pragma once
#include <cstdint>

namespace Vorlund::Engine {

// The device's local wall clock, as seconds since 1970-01-01 00:00 counted on that wall
// clock (the local time read as if it were UTC). Injectable so tests can set the time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double LocalNow() const = 0;
    std::int64_t LocalSeconds() const;

    // The clock the game reads; the system clock unless one was installed.
    static Clock& Current();
    static void Install(Clock* clock);  // nullptr restores the system clock
};

class SystemClock final : public Clock {
public:
    double LocalNow() const override;
};

// A clock that moves only when told: tests, and headless runs where it follows game time.
// The steps are summed apart from the time they start at: added one by one to a value near
// 1.8e9 s, each 1/60 s step would lose its last bits and an hour of play come short.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double localSeconds = 0) : origin_(localSeconds) {}
    double LocalNow() const override { return origin_ + elapsed_; }
    void Set(double localSeconds) {
        origin_ = localSeconds;
        elapsed_ = 0;
    }
    void Advance(double seconds) { elapsed_ += seconds; }

private:
    double origin_;
    double elapsed_ = 0;
};

}  // namespace Vorlund::Engine
