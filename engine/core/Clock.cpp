/*
 * Hands out wall-clock time through one process-wide pointer, falling back to a system clock built
 * on first use. Install stores only the pointer, so an installed clock must live until it is
 * replaced.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Vorlund::Engine {

namespace {
Clock* installed = nullptr;
}

// Rounds down before 1970 too: -0.5 becomes -1, where a plain cast would give 0.
std::int64_t Clock::LocalSeconds() const { return static_cast<std::int64_t>(std::floor(LocalNow())); }

Clock& Clock::Current() {
    static SystemClock system;
    return installed ? *installed : system;
}

void Clock::Install(Clock* clock) { installed = clock; }

double SystemClock::LocalNow() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    double utc = duration<double>(now.time_since_epoch()).count();
    return utc + static_cast<double>(local.tm_gmtoff);
}

}  // namespace Vorlund::Engine
