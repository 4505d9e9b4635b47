/*
 * Converts between a count of wall-clock seconds and calendar fields, using the UTC functions of
 * the C library in both directions so that no zone or daylight saving shift creeps in.
 */
#include "game/profile/LocalDateTime.h"

#include <cmath>
#include <ctime>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Clock.h"

namespace Vorlund::Brackwater {

LocalDateTime LocalDateTime::Now() { return LocalDateTime(Engine::Clock::Current().LocalNow()); }

LocalDateTime LocalDateTime::FromFields(const Fields& fields) {
    std::tm tm{};
    tm.tm_year = fields.year - 1900;
    tm.tm_mon = fields.month - 1;
    tm.tm_mday = fields.day;
    tm.tm_hour = fields.hour;
    tm.tm_min = fields.minute;
    tm.tm_sec = fields.second;
    return LocalDateTime(static_cast<double>(timegm(&tm)));
}

int32_t LocalDateTime::StoredSeconds() const {
    constexpr double LOWEST = std::numeric_limits<int32_t>::min();
    constexpr double HIGHEST = std::numeric_limits<int32_t>::max();
    // Handled before the clamp, because fmax drops a NaN and would turn it into the lowest value.
    if (std::isnan(seconds)) return 0;
    // Clamped before the cast, since converting a double outside the 32-bit range is undefined.
    return static_cast<int32_t>(std::trunc(std::fmin(std::fmax(seconds, LOWEST), HIGHEST)));
}

LocalDateTime::Fields LocalDateTime::ToFields() const {
    // Floor, not truncation, keeps moments before 1970 in order: -0.5 becomes -1, which is
    // 1969-12-31 23:59:59.
    const auto whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm tm{};
    if (!gmtime_r(&whole, &tm)) return {};
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string LocalDateTime::ToString() const {
    const Fields f = ToFields();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

}  // namespace Vorlund::Brackwater
