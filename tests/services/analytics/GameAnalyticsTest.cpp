/*
 * Tests the GameAnalytics wrapper against a recorder in place of the analytics backend and, at the
 * end, a strict mock of the remote configuration. Installing the wrapper begins a start-up on
 * another thread, so the tests wait for it before they look at what was recorded. Before it has
 * succeeded, events and user properties are discarded; afterwards each call becomes one event or
 * property whose name, value kinds and order are checked. The last test fixes the order of the
 * start-up's calls on the remote configuration for development and release builds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "services/analytics/GameAnalytics.h"
#include "services/analytics/IRemoteConfigService.h"
#include "tests/support/AnalyticsRecorder.h"

namespace Vorlund::Analytics {
namespace {

using Testing::AnalyticsRecorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Bounds the waits for a start-up on another thread, so that one which hangs ends in a failed
// check and not in a stuck test run.
constexpr auto START_UP_LIMIT = std::chrono::seconds(10);

EventParameter I(const char* name, int64_t value) { return {name, value}; }
EventParameter T(const char* name, const char* value) { return {name, std::string(value)}; }

TEST(GameAnalyticsReadiness, EventsBeforeTheDependencyCheckAreDroppedNotQueued) {
    AnalyticsRecorder recorder;
    // Has to come before Install, which begins the start-up; otherwise the check could be over
    // before the calls below are made.
    recorder.HoldDependencyCheck();
    GameAnalytics& analytics = recorder.Install();

    // An event reports its refusal by returning false. The property setter returns nothing, so
    // only the empty property log further down shows that its value was dropped.
    EXPECT_FALSE(analytics.LogFail());
    analytics.SetUPCoinBalance(5);
    EXPECT_FALSE(GameAnalytics::ReadyFlag());
    EXPECT_FALSE(recorder.CollectionEnabled());

    recorder.ReleaseDependencyCheck();
    ASSERT_TRUE(analytics.WaitForStartUp(START_UP_LIMIT));
    // Read after the wait, when the check has certainly run. It must not have run on the thread
    // that called Install.
    EXPECT_NE(recorder.DependencyCheckThread(), std::this_thread::get_id());
    EXPECT_EQ(recorder.UserId(), "test-device");
    EXPECT_TRUE(recorder.CollectionEnabled());
    EXPECT_THAT(recorder.Events(), IsEmpty());
    EXPECT_THAT(recorder.PropertyLog(), IsEmpty());

    // The same call that was refused above is now accepted, and it is the only event: the early
    // one was not sent late.
    EXPECT_TRUE(analytics.LogFail());
    EXPECT_THAT(recorder.Events(), ElementsAre(AnalyticsRecorder::Event{"fail", {}}));
}

TEST(GameAnalyticsReadiness, UnavailableDependenciesKeepEverythingOffForTheRun) {
    AnalyticsRecorder recorder(DEPENDENCY_STATUS::UNAVAILABLE);
    GameAnalytics& analytics = recorder.Install();

    // False means that the start-up did not reach the ready state, and the calls below find the
    // wrapper still off.
    EXPECT_FALSE(analytics.WaitForStartUp(START_UP_LIMIT));
    EXPECT_FALSE(analytics.LogSelection());
    analytics.SetUPIsFish(true);
    EXPECT_THAT(recorder.Events(), IsEmpty());
    EXPECT_THAT(recorder.PropertyLog(), IsEmpty());
    // No defaults were registered, so nothing answers for the remote keys.
    EXPECT_EQ(analytics.RemoteConfig().GetLong(REMOTE_RETRY_COST.Key), std::nullopt);
}

class GameAnalyticsVocabulary : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes the framework skip the test body, so no vocabulary test runs
    // against a wrapper that is not ready. An ASSERT could not stand in a constructor.
    void SetUp() override { ASSERT_TRUE(analytics.WaitForStartUp(START_UP_LIMIT)); }
    // Must stay above analytics, whose initialiser calls Install on it; members are built in the
    // order of their declaration.
    AnalyticsRecorder recorder;
    GameAnalytics& analytics = recorder.Install();
};

// One row of the table: a single call on the wrapper and the one event it has to produce. The
// label only serves the failure message.
struct EventCase {
    const char* label;
    std::function<bool(GameAnalytics&)> log;
    AnalyticsRecorder::Event expected;
};

TEST_F(GameAnalyticsVocabulary, EventsCarryTheirParametersWithTheirKindsInOrder) {
    // Enumerators and flags travel as integers: RESTART is expected as 1, HINT as 6, the panel's
    // SUCCESS as 2, a won case as 1 and a lost one as 0. Renumbering one of these enumerators
    // changes what is sent and fails here. Parameters are compared in order, so swapping two of
    // them fails as well.
    const EventCase cases[] = {
        {"case_start takes the case as an integer",
         [](GameAnalytics& a) { return a.LogHowCaseStart(110, START_CASE_TYPE::RESTART, 4); },
         {"case_start", {I("case_name", 110), I("how", 1), I("current_money", 4)}}},
        {"case_finish takes the case as a text",
         [](GameAnalytics& a) { return a.LogCaseFinish("0.2.1", true, 3); },
         {"case_finish", {T("case_name", "0.2.1"), I("is_win", 1), I("current_money", 3)}}},
        {"a lost case", [](GameAnalytics& a) { return a.LogCaseFinish("C3", false, 0); },
         {"case_finish", {T("case_name", "C3"), I("is_win", 0), I("current_money", 0)}}},
        {"ead_place", [](GameAnalytics& a) { return a.LogAdPlace(AD_PLACE::HINT, 27); },
         {"ead_place", {I("place", 6), I("case_name", 27)}}},
        {"item_click", [](GameAnalytics& a) { return a.LogItemClick("110:2"); },
         {"item_click", {T("item_info", "110:2")}}},
        {"map_open", [](GameAnalytics& a) { return a.LogMapOpen(PANEL_SOURCE::SUCCESS); },
         {"map_open", {I("from_panel", 2)}}},
        {"quiz", [](GameAnalytics& a) { return a.LogQuiz(4, QUIZ_STATE::SUCCESS); },
         {"quiz", {I("quiz_id", 4), I("quiz_state", 2)}}},
        {"time", [](GameAnalytics& a) { return a.LogTime(TIME_TYPE::CASE, 42); },
         {"time", {I("time_type", 1), I("time_amount", 42)}}},
        {"trace_event", [](GameAnalytics& a) { return a.LogTrace("110-111-112"); },
         {"trace_event", {T("trace_way", "110-111-112")}}},
        {"video_fist_watch keeps its name", [](GameAnalytics& a) { return a.LogVideoFirstWatch(); },
         {"video_fist_watch", {}}},
    };
    for (const EventCase& c : cases) {
        // Empties the recorder between rows, so that ElementsAre sees the event of this row alone.
        recorder.Clear();
        EXPECT_TRUE(c.log(analytics)) << c.label;
        EXPECT_THAT(recorder.Events(), ElementsAre(c.expected)) << c.label;
    }
}

TEST_F(GameAnalyticsVocabulary, EconomyAmountsOfZeroOrLessAreNotSent) {
    // Covers both sides of the limit, 0 and -40. The call is refused with false and leaves no
    // event behind.
    EXPECT_FALSE(analytics.LogEconomy(MONEY_DIRECTION::EARN, MONEY_TYPE::EARN_VIDEO, 0));
    EXPECT_FALSE(analytics.LogEconomy(MONEY_DIRECTION::SPEND, MONEY_TYPE::SPEND_RESTART, -40));
    EXPECT_THAT(recorder.Events(), IsEmpty());

    // A positive amount goes through unchanged, with SPEND sent as direction 1 and SPEND_MAP as
    // type 4.
    EXPECT_TRUE(analytics.LogEconomy(MONEY_DIRECTION::SPEND, MONEY_TYPE::SPEND_MAP, 40000));
    EXPECT_THAT(recorder.Events(),
                ElementsAre(AnalyticsRecorder::Event{
                    "economy", {I("money_direction", 1), I("money_type", 4), I("money", 40000)}}));
}

TEST_F(GameAnalyticsVocabulary, CaseTraceIdsNameTheirProperty) {
    // Id 0 names the property without a number, while 1, 3 and 7 append theirs. The ids just
    // outside the range, 8 and -1, have no property, and the call must then set nothing.
    const struct {
        int32_t id;
        std::optional<std::string> property;
    } cases[] = {{0, "case_trace"}, {1, "case_trace1"}, {3, "case_trace3"},
                 {7, "case_trace7"}, {8, std::nullopt}, {-1, std::nullopt}};
    for (const auto& c : cases) {
        recorder.Clear();
        analytics.SetUPCaseTrace("110-111", c.id);
        if (c.property) {
            EXPECT_THAT(recorder.PropertyLog(), ElementsAre(std::pair(*c.property, std::string("110-111"))))
                << "id " << c.id;
        } else {
            EXPECT_THAT(recorder.PropertyLog(), IsEmpty()) << "id " << c.id;
        }
    }
}

// Flags become "1" or "0" and numbers their decimal text with the sign kept, as in "-3". A case
// given as a text passes unchanged, so "0110" keeps its leading zero.
TEST_F(GameAnalyticsVocabulary, UserPropertiesAreTexts) {
    analytics.SetUPIsFish(true);
    analytics.SetUPUseBet(false);
    analytics.SetUPCoinBalance(-3);
    analytics.SetUPCurrentCase("0110");
    analytics.SetUPVideoFirstTime(615);
    EXPECT_EQ(recorder.Property("is_fish"), "1");
    EXPECT_EQ(recorder.Property("bet_use"), "0");
    EXPECT_EQ(recorder.Property("coin_balance"), "-3");
    EXPECT_EQ(recorder.Property("current_case"), "0110");
    EXPECT_EQ(recorder.Property("time_video"), "615");
}

// Used as a StrictMock below, so a call without an expectation fails the test, including a read of
// a value during start-up.
class RemoteConfigMock : public IRemoteConfigService {
public:
    MOCK_METHOD(std::optional<int64_t>, GetLong, (std::string_view), (const, override));
    MOCK_METHOD(std::optional<double>, GetDouble, (std::string_view), (const, override));
    MOCK_METHOD(void, SetDefaults, (std::span<const RemoteDefault>), (override));
    MOCK_METHOD(void, SetDeveloperMode, (bool), (override));
    MOCK_METHOD(std::shared_future<void>, Fetch, (std::optional<std::chrono::seconds>), (override));
    MOCK_METHOD(void, Activate, (), (override));
};

// The parameter is true for a development build and false for a release build.
class GameAnalyticsStartUp : public ::testing::TestWithParam<bool> {
protected:
    void TearDown() override { GameAnalytics::Reset(); }
};

// Development builds fetch past the cache and in developer mode; both activate after starting the fetch.
TEST_P(GameAnalyticsStartUp, RegistersDefaultsFetchesThenActivates) {
    const bool debugBuild = GetParam();
    AnalyticsRecorder recorder;
    ::testing::StrictMock<RemoteConfigMock> remote;
    // Keeps the fetch unfinished until the test itself completes it, which happens inside
    // Activate.
    std::promise<void> fetchDone;
    std::shared_future<void> fetch = fetchDone.get_future().share();
    ::testing::InSequence order;
    // InSequence makes the expectations from here on hold in the order they are written. A span
    // has no equality operator, so a predicate compares the key, kind and value of each default
    // with REMOTE_DEFAULTS.
    EXPECT_CALL(remote, SetDefaults(::testing::Truly([](std::span<const RemoteDefault> defaults) {
                    return defaults.size() == REMOTE_DEFAULTS.size() &&
                           std::equal(defaults.begin(), defaults.end(), REMOTE_DEFAULTS.begin(), REMOTE_DEFAULTS.end(),
                                      [](const RemoteDefault& a, const RemoteDefault& b) {
                                          return a.Key == b.Key && a.Kind == b.Kind && a.Value == b.Value;
                                      });
                })));
    // Expected in development builds only; in a release build the strict mock turns such a call
    // into a failure.
    if (debugBuild) EXPECT_CALL(remote, SetDeveloperMode(true));
    // A zero lifetime asks for a fetch whatever the cache holds, while an empty one leaves the
    // lifetime to the service.
    const std::optional<std::chrono::seconds> lifetime =
        debugBuild ? std::optional(std::chrono::seconds(0)) : std::nullopt;
    EXPECT_CALL(remote, Fetch(lifetime)).WillOnce(::testing::Return(fetch));
    // The fetch is still running when the values are activated.
    EXPECT_CALL(remote, Activate()).WillOnce([&] { fetchDone.set_value(); });

    GameAnalytics& analytics = GameAnalytics::Install(recorder, remote, debugBuild, "test-device");
    // The fetch ends only when Activate is called, so a start-up that waited for the fetch first
    // would never activate and this check would fail.
    EXPECT_TRUE(analytics.WaitForStartUp(START_UP_LIMIT));
    // Done here while the recorder and the mock still exist. Both are locals of the body and are
    // gone by the time TearDown resets again.
    GameAnalytics::Reset();
}

// Gives the two runs readable names in place of the indexes 0 and 1.
INSTANTIATE_TEST_SUITE_P(Builds, GameAnalyticsStartUp, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Development" : "Release"; });

}  // namespace
}  // namespace Vorlund::Analytics
