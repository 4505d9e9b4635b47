/*
 * Checks the clock behind spin regeneration, the stored time formats, the retention day and two
 * small helpers for text and scale. The spin clock ticks once an hour from a saved stamp: the
 * tests save a stamp, move the manual clock and read back the whole hours, the last tick and the
 * wait for the next one. Times are wall-clock seconds that ignore the time zone, so expected
 * values are the same on every machine.
 */
#include "game/profile/Util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "tests/game/profile/ProfileFixture.h"

namespace Vorlund::Brackwater {
namespace {

using UtilTest = ProfileFixture;

struct SpinClockCase {
    const char* label;
    LocalDateTime stamp;
    LocalDateTime now;
    int32_t hours;
    LocalDateTime previousTick;
    double remainSeconds;
    const char* remainText;
};

// From 10:20:30 to 13:05:00 is 2:44:30, so 2 hours count, the last tick is 12:20:30 and 930
// seconds remain until 13:20:30. Exactly on a tick the wait is 0, not a full hour. With the clock
// set back, the hours stop at 0 but the tick still rounds down: one second early gives 9:20:30
// with 1 second left.
TEST_F(UtilTest, SpinClockCountsWholeHoursAndKeepsTheStampsMinuteAndSecond) {
    const SpinClockCase cases[] = {
        {"later the same day", At(10, 20, 30), At(13, 5, 0), 2, At(12, 20, 30), 930, "15:30"},
        {"exactly on the hour's tick", At(10, 20, 30), At(13, 20, 30), 3, At(13, 20, 30), 0, "0:00"},
        {"over midnight", At(10, 20, 30), At(0, 10, 0, 2), 13, At(23, 20, 30), 630, "10:30"},
        {"a second after a tick at the end of an hour", At(23, 59, 59), At(0, 0, 0, 2), 0, At(23, 59, 59), 3599,
         "59:59"},
        {"clock set back a second", At(10, 20, 30), At(10, 20, 29), 0, At(9, 20, 30), 1, "0:01"},
        {"clock set back a day", At(10, 20, 30), At(10, 20, 30).AddSeconds(-86400), 0,
         At(10, 20, 30).AddSeconds(-86400), 0, "0:00"},
    };
    for (const SpinClockCase& c : cases) {
        SCOPED_TRACE(c.label);
        SetNow(c.stamp);
        Util::SaveTime(false);
        SetNow(c.now);
        EXPECT_EQ(Util::GetDifferentHours(), c.hours);
        EXPECT_EQ(Util::GetPreviousSaveTime(), c.previousTick);
        EXPECT_DOUBLE_EQ(Util::GetRemainTime(Util::LoadTime()), c.remainSeconds);
        EXPECT_EQ(Util::GetRemainTimeString(Util::LoadTime()), c.remainText);
    }
}

TEST_F(UtilTest, WithoutAStampTheClockStartsNow) {
    SetNow(At(13, 5, 0));
    EXPECT_EQ(Util::GetDifferentHours(), 0);
    EXPECT_EQ(Util::GetPreviousSaveTime(), At(13, 5, 0));
    EXPECT_EQ(Util::LoadTime(), At(13, 5, 0));
    // Reading without a stamp must not create one.
    EXPECT_FALSE(store.HasKey(Util::TIME_KEY));
}

// At 13:05:00 the stamp becomes 12:20:30, not the current time, so the 44:30 already waited still
// counts and 15:30 remains.
TEST_F(UtilTest, CustomSaveMovesTheStampToTheLastTickSoTheNextPackageKeepsItsMinute) {
    Util::SaveTime(false);  // 10:20:30
    SetNow(At(13, 5, 0));
    Util::SaveTime(true);
    EXPECT_EQ(store.GetInt(Util::TIME_KEY), At(12, 20, 30).StoredSeconds());
    EXPECT_EQ(Util::GetDifferentHours(), 0);
    EXPECT_EQ(Util::GetRemainTimeString(Util::LoadTime()), "15:30");
}

TEST_F(UtilTest, StampIsStoredAsWholeWallClockSeconds) {
    clock.Set(At(10, 20, 30).Seconds() + 0.75);
    Util::SaveTime(false);
    // 2026-01-01 10:20:30 counted on the wall clock, whatever the zone.
    EXPECT_EQ(store.GetInt(Util::TIME_KEY), 1767262830);
    EXPECT_EQ(Util::GetDateTime(1767262830), At(10, 20, 30));
    EXPECT_DOUBLE_EQ(Util::GetUnixTime(At(10, 20, 30)), 1767262830.0);
}

// The wall-clock count must never pass through the process's time zone.
TEST(LocalDateTimeTest, FieldsDoNotDependOnTheTimeZone) {
    const char* saved = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("TZ", "NST3:30NDT,M3.2.0,M11.1.0", 1);  // half-hour offset with summer time; needs no zone files
    tzset();
    const LocalDateTime time = LocalDateTime::FromFields({2026, 7, 1, 10, 20, 30});
    const LocalDateTime::Fields fields = time.ToFields();
    if (previous) setenv("TZ", previous->c_str(), 1); else unsetenv("TZ");
    tzset();

    // July falls in this zone's summer time, 2:30 behind UTC, so a conversion through the zone
    // would be 9000 seconds off.
    EXPECT_EQ(time.StoredSeconds(), 1782901230);
    EXPECT_EQ(fields, (LocalDateTime::Fields{2026, 7, 1, 10, 20, 30}));
}

// Days are full spans of 86400 seconds, not calendar dates: 86399 seconds later it is already 2
// January, yet still day 0. 49 hours give 2.
TEST_F(UtilTest, RetentionDayCountsWholeDaysSinceTheFirstStart) {
    EXPECT_EQ(Util::GetRetentionDay(), 0) << "no first start stored";
    Util::SaveFirstTime();
    const LocalDateTime first = At(10, 20, 30);
    const std::pair<double, int32_t> cases[] = {
        {0, 0}, {86399, 0}, {86400, 1}, {49 * 3600, 2}, {30 * 86400 + 5, 30},
    };
    for (const auto& [after, day] : cases) {
        SetNow(first.AddSeconds(after));
        EXPECT_EQ(Util::GetRetentionDay(), day) << after << " seconds after the first start";
    }
    EXPECT_EQ(Util::LoadFirstTime(), first);
}

// Padding never cuts, so 123 keeps its three digits.
TEST(UtilFormatTest, GetStringPadsToTwoDigits) {
    EXPECT_EQ(Util::GetString(0), "00");
    EXPECT_EQ(Util::GetString(5), "05");
    EXPECT_EQ(Util::GetString(9), "09");
    EXPECT_EQ(Util::GetString(10), "10");
    EXPECT_EQ(Util::GetString(123), "123");
}

// The scale is 16/9 divided by the ratio, at most 1: 1.7778 / 2.0 = 0.8889, while 1.5 stays at 1
// and is not enlarged.
TEST(UtilScaleTest, OnlyScreensTallerThanSixteenByNineAreScaledDown) {
    const std::pair<float, float> cases[] = {{2.0f, 0.8888889f}, {1.5f, 1.0f}, {16.0f / 9.0f, 1.0f}, {2.4f, 0.7407407f}};
    for (const auto& [ratio, scale] : cases) {
        const Engine::Vector3 result = Util::GetAdjustedLocalScale(ratio);
        EXPECT_FLOAT_EQ(result.x, scale) << ratio;
        EXPECT_FLOAT_EQ(result.y, scale) << ratio;
        EXPECT_FLOAT_EQ(result.z, scale) << ratio;
    }
}

}  // namespace
}  // namespace Vorlund::Brackwater
