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
class ManualClock final : public Clock {
public:
    explicit ManualClock(double localSeconds = 0) : now_(localSeconds) {}
    double LocalNow() const override { return now_; }
    void Set(double localSeconds) { now_ = localSeconds; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_;
};

}  // namespace Vorlund::Engine
