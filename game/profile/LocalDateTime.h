#pragma once
#include <compare>
#include <cstdint>
#include <string>

namespace Vorlund::Brackwater {

// A moment on the device's local wall clock, kept as seconds since 1970-01-01 00:00 counted on
// that wall clock (what Clock::LocalNow gives). The calendar fields read that count as UTC, so
// no time zone is ever applied to it and results do not depend on the process's TZ.
class LocalDateTime {
public:
    struct Fields {
        int32_t year = 1970;
        int32_t month = 1;  // 1..12
        int32_t day = 1;    // 1..31
        int32_t hour = 0;
        int32_t minute = 0;
        int32_t second = 0;
        bool operator==(const Fields&) const = default;
    };

    constexpr LocalDateTime() = default;
    constexpr explicit LocalDateTime(double seconds) : seconds(seconds) {}

    // The engine's local clock now.
    static LocalDateTime Now();
    // Whole seconds; fields out of range carry over (minute 60 is the next hour).
    static LocalDateTime FromFields(const Fields& fields);

    // Seconds since 1970-01-01 00:00, with the fraction.
    constexpr double Seconds() const { return seconds; }
    // The form kept in the store: whole seconds truncated toward zero, held to the 32-bit range.
    int32_t StoredSeconds() const;
    Fields ToFields() const;
    // "2026-01-01 13:05:00", for log lines.
    std::string ToString() const;

    constexpr LocalDateTime AddSeconds(double delta) const { return LocalDateTime(seconds + delta); }
    // Seconds from `other` to this.
    constexpr double operator-(LocalDateTime other) const { return seconds - other.seconds; }
    constexpr auto operator<=>(const LocalDateTime&) const = default;

private:
    double seconds = 0;
};

}  // namespace Vorlund::Brackwater
