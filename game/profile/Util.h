#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/profile/LocalDateTime.h"

namespace Vorlund::Engine {
class Button;
}

namespace Vorlund::Brackwater {

// Small shared helpers, chiefly the clock of the spin regeneration: the stamp spins are counted
// from, the hours passed since it, the time to the next package. Stored times are whole seconds
// since BASE_TIME on the local wall clock (see LocalDateTime).
class Util {
public:
    Util() = delete;

    static constexpr LocalDateTime BASE_TIME{};
    static constexpr std::string_view TIME_KEY = "stime";
    static constexpr std::string_view FIRST_TIME_KEY = "first_time";

    // Seconds from BASE_TIME to `time`, with the fraction.
    static double GetUnixTime(LocalDateTime time);
    static LocalDateTime GetDateTime(int32_t unixTime);

    // Stamps the spin clock: with the last hourly tick when `custom`, else with now.
    static void SaveTime(bool custom);
    // The spin stamp (now while none is stored).
    static LocalDateTime LoadTime();
    // The latest moment, not later than now, on the stamp's minute and second.
    static LocalDateTime GetPreviousSaveTime();
    // Seconds until the next moment on `previousSaveTime`'s minute and second (0 when that is now).
    static double GetRemainTime(LocalDateTime previousSaveTime);
    // That time as minutes:seconds, "7:05".
    static std::string GetRemainTimeString(LocalDateTime previousSaveTime);
    // Whole hours since the spin stamp; 0 when the clock is at or before it.
    static int32_t GetDifferentHours();

    static void SaveFirstTime();
    // The first start, or now while none is stored.
    static LocalDateTime LoadFirstTime();
    // Whole days since the first start; 0 while none is stored.
    static int32_t GetRetentionDay();

    // Two digits at least: "05", "12".
    static std::string GetString(int32_t number);
    // Makes the button ignore taps; a missing button is left alone.
    static void Disable(Engine::Button* button);
    // Scale that fits a 16:9 layout on a screen of height / width `screenRatio`.
    static Engine::Vector3 GetAdjustedLocalScale(float screenRatio);

private:
    // The spin stamp once loaded or saved in this run.
    static inline std::optional<LocalDateTime> saveTime;
};

}  // namespace Vorlund::Brackwater
