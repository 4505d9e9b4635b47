/*
 * Checks the player's saved profile: money, spins, passed cases, achievements, purchases, level
 * and usage counters. The tests call UserProfile and compare what reached the key-value store, the
 * signal log and the analytics recorder. Tests with a table run all rows in one fixture, so each
 * row sets its own start value and clears the log before the call under test. Many expectations
 * compare whole lists, so an extra key, signal or event fails them just like a missing one. Raw
 * keys such as apro$6 are spelled out, so renaming a key in the profile code breaks these tests.
 */
#include "game/profile/UserProfile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/profile/Util.h"
#include "tests/game/profile/ProfileFixture.h"

namespace Vorlund::Brackwater {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Entry = Engine::KeyValueStore::Entry;
using Lines = std::vector<std::string>;
using Event = Testing::AnalyticsRecorder::Event;

using UserProfileTest = ProfileFixture;

TEST_F(UserProfileTest, FreshProfileGetsStartingMoneyAndSpinsOnce) {
    EXPECT_EQ(UserProfile::GetMoney(), 0);
    EXPECT_EQ(UserProfile::GetSpin(), 0);
    // Grants both balances but signals only the money; the spins arrive without a ChangePinSignal.
    UserProfile::UpdateMoney();
    EXPECT_EQ(UserProfile::GetMoney(), Config::BEGIN_MONEY);
    EXPECT_EQ(UserProfile::GetSpin(), Config::BEGIN_SPINS);
    EXPECT_THAT(signals.lines, ElementsAre("ChangeMoneySignal(5)"));
    EXPECT_EQ(recorder.Property("coin_balance"), "5");

    // A balance of 0 is also what a fresh profile answers, so the grant cannot be decided from the
    // amount alone.
    UserProfile::SetMoney(0, false);
    UserProfile::UpdateMoney();
    EXPECT_EQ(UserProfile::GetMoney(), 0) << "a spent balance is not topped up again";
}

// An empty signalled list means the call must stay silent.
struct AddSpinCase {
    int32_t held;
    int32_t added;
    bool withLimit;
    int32_t after;
    Lines signalled;
};

// The limit is 50. With it, 45 + 10 is cut to 50, and the signal carries the balance reached, not
// the amount added. At 50 nothing changes, so nothing is signalled. Zero and negative amounts are
// ignored, so AddSpin cannot take spins away.
TEST_F(UserProfileTest, AddSpinStopsAtTheLimitOnlyWhenAsked) {
    const AddSpinCase cases[] = {
        {45, 10, true, 50, {"ChangePinSignal(50)"}},
        {50, 10, true, 50, {}},
        {45, 10, false, 55, {"ChangePinSignal(55)"}},
        // The cap only stops growth: a chest's spins never take away what a video gave.
        {60, 3, true, 60, {}},
        {45, 0, false, 45, {}},
        {45, -5, false, 45, {}},
    };
    for (const AddSpinCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " + " << c.added << (c.withLimit ? " capped" : ""));
        UserProfile::SetSpin(c.held);
        signals.lines.clear();
        UserProfile::AddSpin(c.added, c.withLimit);
        EXPECT_EQ(UserProfile::GetSpin(), c.after);
        EXPECT_EQ(signals.lines, c.signalled);
    }
}

// The field stampSaved tells whether the call must write Util::TIME_KEY, the moment from which
// regeneration is counted.
struct SubtractSpinCase {
    int32_t held;
    int32_t spent;
    int32_t after;
    Lines signalled;
    bool stampSaved;
};

// Regeneration starts only on the step from 50 or more to below 50: 52 - 3 = 49 starts it, while
// 49 - 1 = 48 finds it already running and must leave the stamp alone. A balance still at or above
// the limit, as in 60 - 1 = 59, signals a stop instead. Spending more than is held, 3 out of 2, is
// refused whole and not cut to 0.
TEST_F(UserProfileTest, SubtractSpinStartsRegenerationWhenTheBalanceDropsBelowTheLimit) {
    const SubtractSpinCase cases[] = {
        {50, 1, 49, {"ChangePinSignal(49)", "StartGenerateSpinSignal"}, true},
        {52, 3, 49, {"ChangePinSignal(49)", "StartGenerateSpinSignal"}, true},
        {49, 1, 48, {"ChangePinSignal(48)"}, false},
        {3, 3, 0, {"ChangePinSignal(0)"}, false},
        {2, 3, 2, {}, false},
        {60, 1, 59, {"ChangePinSignal(59)", "StopGenerateSpinSignal"}, false},
        {50, 0, 50, {}, false},
    };
    for (const SubtractSpinCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " - " << c.spent);
        // Removes the stamp a previous row may have saved; otherwise the HasKey check below would
        // see it.
        store.DeleteAll();
        UserProfile::SetSpin(c.held);
        signals.lines.clear();
        UserProfile::SubtractSpin(c.spent);
        EXPECT_EQ(UserProfile::GetSpin(), c.after);
        EXPECT_EQ(signals.lines, c.signalled);
        EXPECT_EQ(store.HasKey(Util::TIME_KEY), c.stampSaved);
        if (c.stampSaved) {
            EXPECT_EQ(store.GetInt(Util::TIME_KEY), At(10, 20, 30).StoredSeconds());
        }
    }
}

// The trace begins as "|" and gains ":n" for each new case, in the order passed. The second 3 adds
// nothing and reports nothing.
TEST_F(UserProfileTest, CheckInPassedCaseBuildsTheTraceOnce) {
    EXPECT_EQ(UserProfile::GetCaseTrace(), "|");
    for (int32_t n : {0, 3, 12, 3}) UserProfile::CheckInPassedCase(n);
    EXPECT_EQ(UserProfile::GetCaseTrace(), "|:0:3:12");
    EXPECT_TRUE(UserProfile::IsPassedCase(12));
    EXPECT_FALSE(UserProfile::IsPassedCase(4));
    EXPECT_EQ(recorder.Property("case_trace"), "|:0:3:12");
    // The trace is reported in three properties, and a piece with no text is sent as "^".
    EXPECT_EQ(recorder.Property("case_trace1"), "^");
    EXPECT_EQ(recorder.Property("case_trace2"), "^");
    EXPECT_EQ(recorder.PropertyLog().size(), 9u) << "three pieces for each of the three new cases";
}

TEST_F(UserProfileTest, TraceStopsGrowingPastItsLimitWhileCasesAreStillMarked) {
    // "|" and 23 pieces ":1nn" make 93 characters; the 24th would make 97.
    for (int32_t n = 100; n < 123; ++n) UserProfile::CheckInPassedCase(n);
    // The pieces hold 32 + 32 + 29 = 93 characters. Three pieces of 32 carry at most 96, so a
    // trace of 97 would not fit.
    const std::string trace = UserProfile::GetCaseTrace();
    ASSERT_EQ(trace.size(), 93u);
    EXPECT_EQ(recorder.Property("case_trace"), trace.substr(0, 32));
    EXPECT_EQ(recorder.Property("case_trace1"), trace.substr(32, 32));
    EXPECT_EQ(recorder.Property("case_trace2"), trace.substr(64));

    recorder.Clear();
    UserProfile::CheckInPassedCase(123);
    EXPECT_EQ(UserProfile::GetCaseTrace(), trace);
    // The passed mark is kept apart from the trace text, so a full trace does not make the profile
    // forget a case.
    EXPECT_TRUE(UserProfile::IsPassedCase(123));
    EXPECT_THAT(recorder.PropertyLog(), IsEmpty()) << "a trace that is not stored is not reported";
}

// Seven characters cut by three give 3 + 3 + 1. An exact multiple leaves no empty piece at the
// end, and empty text gives no pieces at all.
TEST(UserProfileChopTest, CutsIntoPiecesWithAShorterLast) {
    EXPECT_THAT(UserProfile::Chop("abcdefg", 3), ElementsAre("abc", "def", "g"));
    EXPECT_THAT(UserProfile::Chop("abcdef", 3), ElementsAre("abc", "def"));
    EXPECT_THAT(UserProfile::Chop("", 3), IsEmpty());
}

struct ProgressCase {
    float stored;
    float set;
    float after;
    bool notified;
};

// Values outside the range are refused, not clamped: 1.5 leaves 0.25 in place. NaN must be refused
// as well, although every ordered comparison with it is false. The unlock signal comes only on the
// step to 1.0, so setting 1.0 again is silent.
TEST_F(UserProfileTest, AchievementProgressAcceptsOnlyRealChangesWithinZeroToOne) {
    const ProgressCase cases[] = {
        {0.25f, 1.5f, 0.25f, false}, {0.25f, -0.1f, 0.25f, false}, {0.25f, 0.5f, 0.5f, false},
        {0.25f, 1.0f, 1.0f, true},   {1.0f, 1.0f, 1.0f, false},    {0.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f, false},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " -> " << c.set);
        store.DeleteAll();
        UserProfile::SetAchievementProgress(ARCHIVE_TYPE::TOLVANE, c.stored);
        signals.lines.clear();
        UserProfile::SetAchievementProgress(ARCHIVE_TYPE::TOLVANE, c.set);
        EXPECT_FLOAT_EQ(store.GetFloat("apro$6"), c.after);
        EXPECT_EQ(signals.lines, c.notified ? Lines{"NewAchievementUnlock"} : Lines{});
        // A setup value of 1.0 raises the flag by itself, so the row from 1.0 to 1.0 expects it
        // although the second call signals nothing.
        EXPECT_EQ(UserProfile::IsAchievementUpdated(), c.notified || c.stored >= 1.0f);
    }
}

TEST_F(UserProfileTest, StoryEndingShowsEveryTimeOtherAchievementsOnlyTheFirst) {
    for (int i = 0; i < 2; ++i) {
        UserProfile::SetArchivement(ARCHIVE_TYPE::HAPPY_ENDING);
        UserProfile::SetArchivement(ARCHIVE_TYPE::SECRET_1);
    }
    // NewAchievementUnlock comes once for each achievement. In the second round only the ending is
    // shown again.
    EXPECT_THAT(signals.lines, ElementsAre("NewAchievementUnlock", "ShowAchievementEvent(HAPPY_ENDING)",
                                           "NewAchievementUnlock", "ShowAchievementEvent(SECRET_1)",
                                           "ShowAchievementEvent(HAPPY_ENDING)"));
    EXPECT_TRUE(UserProfile::IsArchivementGot(ARCHIVE_TYPE::SECRET_1));
    // The one event has id 8, the number in SECRET_1's key a$8; neither showing of the ending is
    // recorded.
    EXPECT_THAT(recorder.Events(), ElementsAre(Event{"achievement", {{"achievement_id", int64_t{8}}, {"current_money", int64_t{0}}}}));
}

// A stored override wins in both directions: 1 grants an achievement without progress, and 0
// withholds one whose progress is complete. A present 0 therefore differs from a missing key.
TEST_F(UserProfileTest, AchievementGotFollowsItsOverrideKeyWhenPresent) {
    store.SetInt("a$8", 1);
    EXPECT_TRUE(UserProfile::IsArchivementGot(ARCHIVE_TYPE::SECRET_1));
    UserProfile::SetAchievementProgress(ARCHIVE_TYPE::SECRET_2, 1.0f);
    store.SetInt("a$9", 0);
    EXPECT_FALSE(UserProfile::IsArchivementGot(ARCHIVE_TYPE::SECRET_2));
}

// An achievement without levels ignores the write and reads as 0. A negative level is dropped too,
// so the store is still empty after both calls.
TEST_F(UserProfileTest, OnlyLevelledAchievementsKeepALevel) {
    UserProfile::SetAchievementLevel(ARCHIVE_TYPE::WHERE_AM_I, 2);
    UserProfile::SetAchievementLevel(ARCHIVE_TYPE::TRY_AND_TRY, -1);
    EXPECT_THAT(store.Entries(), IsEmpty());
    EXPECT_EQ(UserProfile::GetAchievementLevel(ARCHIVE_TYPE::WHERE_AM_I), 0);

    UserProfile::SetAchievementLevel(ARCHIVE_TYPE::TRY_AND_TRY, 2);
    UserProfile::SetAchievementLevel(ARCHIVE_TYPE::WIN, 3);
    EXPECT_THAT(store.Entries(), ElementsAre(Entry{"alefail$", 2}, Entry{"alesuc$", 3}));
    EXPECT_EQ(UserProfile::GetAchievementLevel(ARCHIVE_TYPE::TRY_AND_TRY), 2);
}

TEST_F(UserProfileTest, LuckyNumbersCountOnceAndTheLastCompletesTheAchievementQuietly) {
    for (LUCKY_NUMBER lucky : {LUCKY_NUMBER::LUCKY_LIFT, LUCKY_NUMBER::LUCKY_CORRIDOR, LUCKY_NUMBER::LUCKY_CORRIDOR,
                               LUCKY_NUMBER::LUCKY_OFFICER}) {
        UserProfile::SetLuckyNumberAchievement(lucky);
    }
    // The corridor is given twice but counted once, so three of the four numbers are found and
    // progress is 3 / 4 = 0.75.
    EXPECT_EQ(UserProfile::GetTotalLuckyCount(), 3);
    EXPECT_FLOAT_EQ(UserProfile::GetAchievementProgress(ARCHIVE_TYPE::LUCKY_NUMBER), 0.75f);
    EXPECT_THAT(signals.lines, IsEmpty());

    UserProfile::SetLuckyNumberAchievement(LUCKY_NUMBER::LUCKY_PRINCESS);
    EXPECT_EQ(UserProfile::GetAchievementItemsCount(ARCHIVE_TYPE::LUCKY_NUMBER), 4);
    EXPECT_TRUE(UserProfile::IsArchivementGot(ARCHIVE_TYPE::LUCKY_NUMBER));
    // The last number goes through the unlock signal only, with neither ShowAchievementEvent nor
    // an analytics event.
    EXPECT_THAT(signals.lines, ElementsAre("NewAchievementUnlock")) << "no popup for the lucky-number achievement";
    EXPECT_THAT(recorder.Events(), IsEmpty());
}

// The setup leaves money, a purchase, a passed case, an achievement and a time stamp, so a key
// that the reset misses would show up in the entry list.
TEST_F(UserProfileTest, ResetLeavesOnlyTheStartingProfile) {
    UserProfile::SetMoney(70, false);
    UserProfile::Purchase("0.1.0", 2);
    UserProfile::CheckInPassedCase(4);
    UserProfile::SetArchivement(ARCHIVE_TYPE::WIN);
    Util::SaveTime(false);
    signals.lines.clear();

    UserProfile::ResetAllData();
    EXPECT_THAT(store.Entries(), ElementsAre(Entry{"money", 5}, Entry{"pin", 50}, Entry{"u$C0", 1}));
    // The spins return to 50 without a ChangePinSignal, so a listener to that signal alone is not
    // told of a reset.
    EXPECT_THAT(signals.lines, ElementsAre("ChangeMoneySignal(5)", "UpdateFailCount"));
}

// The write member is a plain function pointer, so the lambdas in the table cannot capture
// anything.
struct IgnoredWriteCase {
    const char* label;
    void (*write)();
    const char* key;
};

TEST_F(UserProfileTest, WritesThatWouldStoreANegativeCountAreIgnored) {
    const IgnoredWriteCase cases[] = {
        {"SetMoney", [] { UserProfile::SetMoney(-1, true); }, "money"},
        {"AddMoney", [] { UserProfile::AddMoney(-6); }, "money"},
        {"SetSpin", [] { UserProfile::SetSpin(-1); }, "pin"},
        {"AddSpendSpin", [] { UserProfile::AddSpendSpin(-1); }, "s_spin"},
        {"AddBoughtItemMoney", [] { UserProfile::AddBoughtItemMoney(-6); }, "bimk"},
        {"SetPigFail", [] { UserProfile::SetPigFail(-1); }, "pig"},
        {"SaveUsingTime", [] { UserProfile::SaveUsingTime(-1); }, "utime"},
        {"SetAchievementLevel", [] { UserProfile::SetAchievementLevel(ARCHIVE_TYPE::WIN, -1); }, "alesuc$"},
        {"SetTotalSuccessCountForTesting", [] { UserProfile::SetTotalSuccessCountForTesting(-1); }, "tsuc"},
    };
    for (const IgnoredWriteCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Starting from 5 tells an ignored write from one clamped to 0. It is also why AddMoney
        // gets -6: 5 - 6 = -1 is a total that must not be stored.
        store.SetInt(c.key, 5);
        signals.lines.clear();
        c.write();
        EXPECT_EQ(store.GetInt(c.key), 5);
        EXPECT_THAT(signals.lines, IsEmpty());
    }
}

// At the largest int32_t the call answers the wrapped, negative count while the store keeps the
// maximum, so the returned value and a later read differ.
TEST_F(UserProfileTest, UsageCounterThatOverflowsAnswersTheCountWithoutStoringIt) {
    store.SetInt("video", 41);
    EXPECT_EQ(UserProfile::IncrementVideoCount(), 42);
    EXPECT_EQ(UserProfile::GetVideoCount(), 42);

    store.SetInt("inter", std::numeric_limits<int32_t>::max());
    EXPECT_EQ(UserProfile::IncrementInterstitialCount(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(UserProfile::GetInterstitialCount(), std::numeric_limits<int32_t>::max());
}

// The underscore separates the case id from the item id, and dots do not split. With one part, as
// in C28, or three, as in a_b_c, both getters answer nullopt, not a partial result.
TEST_F(UserProfileTest, ItemKeysSplitOnlyIntoExactlyTwoParts) {
    EXPECT_EQ(UserProfile::GetItemKey("0.1.0", 2), "0.1.0_2");
    EXPECT_EQ(UserProfile::GetCaseIdFromItemKey("0.1.0_2"), "0.1.0");
    EXPECT_EQ(UserProfile::GetItemIdFromItemKey("0.1.0_2"), "2");
    for (const char* key : {"C28", "a_b_c", ""}) {
        EXPECT_EQ(UserProfile::GetCaseIdFromItemKey(key), std::nullopt) << key;
        EXPECT_EQ(UserProfile::GetItemIdFromItemKey(key), std::nullopt) << key;
    }
    EXPECT_TRUE(UserProfile::IsMoneyItem("Home_1"));
}

TEST_F(UserProfileTest, PurchasesMarksAndUnlocksUseTheirKeys) {
    EXPECT_FALSE(UserProfile::IsPurchase("0.1.0", 2));
    UserProfile::Purchase("0.1.0", 2);
    UserProfile::MarkRightItem("0.1.0", 2);
    EXPECT_TRUE(UserProfile::IsPurchase("0.1.0", 2));
    EXPECT_FALSE(UserProfile::IsPurchase("0.1.0", 3));
    // MarkRightItem is silent; only the purchase signals, with the joined key as its payload.
    EXPECT_THAT(signals.lines, ElementsAre("ItemPurchaseSignal(0.1.0_2)"));

    EXPECT_TRUE(UserProfile::Unlock("C5"));
    EXPECT_FALSE(UserProfile::Unlock("C5"));
    EXPECT_TRUE(UserProfile::IsUnlock("C5"));
    // This query writes: the first call answers true and stores u$0.1.0smoke, so each later call
    // answers false. An extra call in between would change the result.
    EXPECT_TRUE(UserProfile::IsDiscoveredShotSmoke());
    EXPECT_FALSE(UserProfile::IsDiscoveredShotSmoke());
    // Entries come in key order, not in the order written: the smoke mark was stored after C5 but
    // stands before it.
    EXPECT_THAT(store.Entries(), ElementsAre(Entry{"0.1.0_2", 1}, Entry{"mark$0.1.0_2", 1}, Entry{"u$0.1.0smoke", 1},
                                             Entry{"u$C5", 1}));

    // Comes last because from here on items that were never bought also read as purchased.
    UserProfile::SetUnlockAllItems();
    EXPECT_TRUE(UserProfile::IsPurchase("C9", 7));
}

TEST_F(UserProfileTest, UserLevelOnlyRises) {
    EXPECT_EQ(UserProfile::GetUserLevel(), 0);
    EXPECT_TRUE(store.HasKey("level")) << "the first read writes the level";
    UserProfile::SetUserLevel(12);
    UserProfile::SetUserLevel(10);
    UserProfile::SetUserLevel(12);
    EXPECT_EQ(UserProfile::GetUserLevel(), 12);
    // Only the first rise to 12 is reported; the initial write, the lower 10 and the repeated 12
    // send nothing.
    EXPECT_THAT(recorder.PropertyLog(), ElementsAre(std::pair<std::string, std::string>{"level", "12"}));
}

TEST_F(UserProfileTest, CountersRaiseTheirSignalsAndUserProperties) {
    UserProfile::IncrementTotalFailCount();
    UserProfile::IncrementTotalFailCount();
    UserProfile::IncrementTotalSuccessCount();
    UserProfile::AddDiscoverCaseCount();
    // The payload is the new total, not the step, and AddDiscoverCaseCount raises no logged
    // signal.
    EXPECT_THAT(signals.lines, ElementsAre("TotalFailIncrement(1)", "TotalFailIncrement(2)", "TotalSuccessIncrement(1)"));
    EXPECT_EQ(recorder.Property("fail_count"), "2");
    EXPECT_EQ(recorder.Property("finished_case_num"), "1");
    EXPECT_EQ(UserProfile::GetAchievementItemsCount(ARCHIVE_TYPE::TRY_AND_TRY), 2);
    EXPECT_EQ(UserProfile::GetAchievementItemsCount(ARCHIVE_TYPE::WIN), 1);
}

// The saved 100 seconds plus 30.7 elapsed give 130, as the fraction is dropped.
TEST_F(UserProfileTest, UsingTimeAddsTheWholeSecondsSinceTheClockStarted) {
    UserProfile::startTime = LocalDateTime::Now();
    UserProfile::SaveUsingTime(100);
    clock.Advance(30.7);
    EXPECT_EQ(UserProfile::GetUsingTime(), 130);
    // The clock now stands about 169 seconds before the start, more than the saved 100, so the sum
    // would be negative without the floor at 0.
    clock.Advance(-200);
    EXPECT_EQ(UserProfile::GetUsingTime(), 0) << "a clock set back far never gives a negative time";
    // The start time is static and outlives the fixture, so it must be cleared for the tests that
    // follow.
    UserProfile::startTime.reset();
}

}  // namespace
}  // namespace Vorlund::Brackwater
