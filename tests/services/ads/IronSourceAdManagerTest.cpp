/*
 * Runs the ad manager against a scripted ad service and checks where each request shows its ad,
 * which events follow in which order, and what is logged. Tests make the scripted service ready,
 * then complete, close or fail a show; the manager turns those callbacks into its own events, and
 * probes write them to one shared log. The manager is a single instance that outlives each test,
 * so the probes must be removed afterwards. The application key has to be set before the scripted
 * service is built, because the manager starts the ad units at that point.
 */
#include "services/ads/IronSourceAdManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Settings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedAdService.h"

namespace Vorlund::Ads {
namespace {

using Engine::LogType;
using Testing::LogCapture;
using Testing::ScriptedAdService;
using ::testing::ElementsAre;
using Strings = std::vector<std::string>;
using Manager = IronSourceAdManager;

// Writes "Event:placement" (or just "Event") to a shared log when its event is raised.
struct Probe {
    std::string name;
    // Not owned. Probes of one test share it, which makes the order between different events
    // visible.
    Strings* log;
    // Optional step run while the event is still being raised, for looking at the manager's state
    // at that very moment.
    std::function<void()> onRaised;

    void Raised() {
        log->push_back(name);
        // Calling an empty std::function throws, hence the test. The name is logged before the
        // hook runs.
        if (onRaised) onRaised();
    }
    // Does not run onRaised; the hook belongs to events without a payload.
    void Rewarded(const AdPlacement& placement) { log->push_back(name + ":" + placement.placementName); }
};

// The members are built from top to bottom: log capture, key, scripted service, then the manager.
// Moving the key below the service would start the ad units without it.
class IronSourceAdManagerTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the probes still exist here. A listener left
    // behind would have the shared manager call a dead probe in a later test.
    void TearDown() override {
        for (auto& [event, probe] : plain) event->RemoveListener(probe.get(), &Probe::Raised);
        for (auto& [event, probe] : rewards) event->RemoveListener(probe.get(), &Probe::Rewarded);
    }

    // Each probe has its own heap allocation, so its address stays the same when the vector grows.
    // Both the event's listener and the returned reference depend on that. The caller may use the
    // reference to set onRaised after the probe is registered.
    Probe& Watch(AdEvent<>& event, std::string name) {
        auto& probe = *plain.emplace_back(&event, std::make_unique<Probe>(Probe{std::move(name), &log, {}})).second;
        event.AddListener(&probe, &Probe::Raised);
        return probe;
    }
    // Chosen by the type of the event: those that carry a placement go to Probe::Rewarded and are
    // kept in the second list.
    void Watch(AdEvent<AdPlacement>& event, std::string name) {
        auto& probe = *rewards.emplace_back(&event, std::make_unique<Probe>(Probe{std::move(name), &log, {}})).second;
        event.AddListener(&probe, &Probe::Rewarded);
    }
    // Listens to the nine placement events and the general count together, so a reward sent to the
    // wrong event appears in the log instead of going unnoticed. A new reward event needs a line
    // here.
    void WatchEveryReward() {
        Watch(manager.OnRewardedRetry, "OnRewardedRetry");
        Watch(manager.OnRewardedMoney, "OnRewardedMoney");
        Watch(manager.OnRewardedMoneyForMap, "OnRewardedMoneyForMap");
        Watch(manager.OnRewardedSpin, "OnRewardedSpin");
        Watch(manager.OnRewardedGoInMap, "OnRewardedGoInMap");
        Watch(manager.OnRewardedForSuccess, "OnRewardedForSuccess");
        Watch(manager.OnAchievementHintReward, "OnAchievementHintReward");
        Watch(manager.OnQuizHintReward, "OnQuizHintReward");
        Watch(manager.OnRightItemHintReward, "OnRightItemHintReward");
        Watch(manager.OnRewardedForCount, "OnRewardedForCount");
    }

    LogCapture logs;
    // Set before the service is, which the manager starts on the key.
    bool keySet = (Engine::Settings::Set("mediationAppKey", "0badf00d"), true);
    // Building it is enough to put it under the manager, and destroying it takes it away again; no
    // test registers it by hand.
    ScriptedAdService ads;
    Manager& manager = Manager::Instance();
    Strings log;
    // Pairs each event, which belongs to the manager, with the probe owned here, so TearDown can
    // remove exactly what was added.
    std::vector<std::pair<AdEvent<>*, std::unique_ptr<Probe>>> plain;
    std::vector<std::pair<AdEvent<AdPlacement>*, std::unique_ptr<Probe>>> rewards;
};

// The test itself triggers nothing: the starts come from building the fixture. The order,
// interstitial before rewarded video, is part of the check.
TEST_F(IronSourceAdManagerTest, StartsBothAdUnitsWithTheConfiguredKey) {
    EXPECT_THAT(ads.Starts(), ElementsAre(ScriptedAdService::Start{"0badf00d", AD_UNIT::INTERSTITIAL},
                                          ScriptedAdService::Start{"0badf00d", AD_UNIT::REWARDED_VIDEO}));
}

// The show member is a plain function pointer, so the lambdas in the table cannot capture
// anything. The placement serves both as the expected value and as the test's name.
struct RewardedCase {
    bool (*show)(Manager&);
    const char* placement;
    const char* event;
};

class RewardedPlacementTest : public IronSourceAdManagerTest, public ::testing::WithParamInterface<RewardedCase> {};

// The log must be empty while the video plays and hold exactly two entries once it completes. For
// the spin row these are "OnRewardedSpin:SpinsRewardedVideo" and then
// "OnRewardedForCount:SpinsRewardedVideo". As all the reward events are watched, a second
// placement event would also fail the test.
TEST_P(RewardedPlacementTest, ShowsAtItsPlacementAndRoutesTheRewardThenCountsIt) {
    const RewardedCase& c = GetParam();
    WatchEveryReward();
    ads.SetRewardedVideoAvailable(true);

    EXPECT_TRUE(c.show(manager));
    EXPECT_EQ(ads.Showing(), c.placement);
    EXPECT_TRUE(log.empty());

    ads.CompleteShown();
    EXPECT_THAT(log, ElementsAre(std::string(c.event) + ":" + c.placement,
                                 std::string("OnRewardedForCount:") + c.placement));
}

// The placement strings follow no common pattern ("MoneyMapRewarded", "RewardedGoInMap") and are
// matched exactly, so copy them rather than deriving them from the method names.
INSTANTIATE_TEST_SUITE_P(
    EveryPlacement, RewardedPlacementTest,
    ::testing::Values(
        RewardedCase{[](Manager& m) { return m.ShowRewardedAdForRetry(); }, "RetryRewardedVideo", "OnRewardedRetry"},
        RewardedCase{[](Manager& m) { return m.ShowRewardedAdForMoney(); }, "MoneyRewardedVideo", "OnRewardedMoney"},
        RewardedCase{[](Manager& m) { return m.ShowRewardedAdForMoneyForMap(); },
                     "MoneyMapRewarded", "OnRewardedMoneyForMap"},
        RewardedCase{[](Manager& m) { return m.ShowRewardedAdForSpin(); }, "SpinsRewardedVideo", "OnRewardedSpin"},
        RewardedCase{[](Manager& m) { return m.ShowRewardedAdToGoInMap(); }, "RewardedGoInMap", "OnRewardedGoInMap"},
        RewardedCase{[](Manager& m) { return m.ShowRewardedAdForSuccess(); },
                     "SuccessMultipleReward", "OnRewardedForSuccess"},
        RewardedCase{[](Manager& m) { return m.ShowRewardedAdForAchievementHint(); },
                     "AchievementHintReward", "OnAchievementHintReward"},
        RewardedCase{[](Manager& m) { return m.ShowRewardedAdForQuizHint(); }, "QuizHintReward", "OnQuizHintReward"},
        RewardedCase{[](Manager& m) { return m.ShowRewardedAdForRightItem(); },
                     "RightItemHintReward", "OnRightItemHintReward"}),
    [](const auto& info) { return std::string(info.param.placement); });

// Reward raises the callback directly, with no video shown. The count event does not depend on the
// name being known, so it still comes, while none of the placement events does.
TEST_F(IronSourceAdManagerTest, ARewardForAnotherPlacementNameIsOnlyCounted) {
    WatchEveryReward();
    ads.Reward("NoSuchPlacement");
    ads.Reward("quizhintreward");  // names match exactly
    EXPECT_THAT(log, ElementsAre("OnRewardedForCount:NoSuchPlacement", "OnRewardedForCount:quizhintreward"));
}

// CloseShown ends the video without completing it, unlike CompleteShown, and so even the general
// count stays silent.
TEST_F(IronSourceAdManagerTest, ASkippedVideoRewardsNothing) {
    WatchEveryReward();
    ads.SetRewardedVideoAvailable(true);
    ASSERT_TRUE(manager.ShowRewardedAdForSpin());
    ads.CloseShown();
    EXPECT_TRUE(log.empty());
}

TEST_F(IronSourceAdManagerTest, AClosedInterstitialRequestsTheNextBeforeItsSubscribersRun) {
    // No real count can be -1, so the test also fails if the closed event never runs.
    int requestsSeenByClosed = -1;
    bool readySeenByClosed = false;
    Watch(manager.OnInterstitialAdReady, "OnInterstitialAdReady");
    // The hook captures locals by reference. That holds because the event is raised from
    // CloseShown below, while they are still in scope.
    Watch(manager.OnInterstitialAdClosedEvent, "OnInterstitialAdClosedEvent").onRaised = [&] {
        requestsSeenByClosed = ads.LoadRequests();
        readySeenByClosed = manager.IsInterstitialAdAvailable();
    };

    manager.LoadInterstitialAd();
    ASSERT_TRUE(manager.ShowItemClickInterstitialAd());
    EXPECT_THAT(ads.ShownPlacements(), ElementsAre("ItemClickInterstitial"));
    EXPECT_FALSE(manager.IsInterstitialAdAvailable());
    // Closing makes the manager request the next interstitial first and pass the event on
    // afterwards.
    ads.CloseShown();

    // One request from LoadInterstitialAd and one made on closing give 2.
    EXPECT_EQ(requestsSeenByClosed, 2);
    EXPECT_TRUE(readySeenByClosed);
    // The second ready event belongs to the replacement ad and comes before the closed event, so a
    // subscriber to closing can already show again.
    EXPECT_THAT(log, ElementsAre("OnInterstitialAdReady", "OnInterstitialAdReady", "OnInterstitialAdClosedEvent"));
    EXPECT_TRUE(logs.Contains(LogType::Log, {"LoadInterstitialAd"}));
    EXPECT_TRUE(logs.Contains(LogType::Log, {"Interstitial Ad is ready."}));
}

// Readiness is set by hand only for the first show; the second one relies on the load that follows
// the close.
TEST_F(IronSourceAdManagerTest, InterstitialsShowAtTheirPlacements) {
    ads.SetInterstitialReady(true);
    manager.ShowFailInterstitialAd();
    ads.CloseShown();  // loads the next one
    manager.ShowSuccessInterstitialAd();
    EXPECT_THAT(ads.ShownPlacements(), ElementsAre("FailInterstitial", "SuccessInterstitial"));
}

// Describes one request made with nothing loaded and the exact line it must log.
struct NotLoadedCase {
    const char* label;
    bool (*show)(Manager&);  // what it answers; the interstitials for fail and success answer nothing
    const char* line;
};

class NotLoadedTest : public IronSourceAdManagerTest, public ::testing::WithParamInterface<NotLoadedCase> {};

TEST_P(NotLoadedTest, ShowsNothingAndLogsItsLine) {
    const NotLoadedCase& c = GetParam();
    EXPECT_FALSE(manager.IsInterstitialAdAvailable());
    EXPECT_FALSE(manager.IsRewardedVideoAvailable());
    // For the "Fail" and "Success" rows the false comes from the lambda itself, so there the proof
    // lies in the empty list of placements and the logged line.
    EXPECT_FALSE(c.show(manager));
    EXPECT_TRUE(ads.ShownPlacements().empty());
    EXPECT_TRUE(logs.Contains(LogType::Log, {c.line})) << logs.Dump();
}

// The retry video logs the general line and the right-item hint has a line of its own, so both are
// covered.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, NotLoadedTest,
    ::testing::Values(
        NotLoadedCase{"Fail", [](Manager& m) { m.ShowFailInterstitialAd(); return false; },
                      "Interstitial Ad for fail is not loaded."},
        NotLoadedCase{"Success", [](Manager& m) { m.ShowSuccessInterstitialAd(); return false; },
                      "Interstitial Ad for success is not loaded."},
        NotLoadedCase{"ItemClick", [](Manager& m) { return m.ShowItemClickInterstitialAd(); },
                      "Interstitial Ad for item click is not loaded."},
        NotLoadedCase{"Retry", [](Manager& m) { return m.ShowRewardedAdForRetry(); },
                      "Rewarded video is not loaded."},
        NotLoadedCase{"RightItem", [](Manager& m) { return m.ShowRewardedAdForRightItem(); },
                      "Rewarded video is not loaded for right item hint."}),
    [](const auto& info) { return std::string(info.param.label); });

// The count stays at 1 after the failed load and also after the refused show: neither of them
// retries. Another attempt needs a new call to LoadInterstitialAd.
TEST_F(IronSourceAdManagerTest, AFailedLoadRequestsNothingMore) {
    Watch(manager.OnInterstitialAdReady, "OnInterstitialAdReady");
    ads.FailNextLoad();
    manager.LoadInterstitialAd();
    EXPECT_FALSE(manager.IsInterstitialAdAvailable());
    EXPECT_FALSE(manager.ShowItemClickInterstitialAd());
    EXPECT_EQ(ads.LoadRequests(), 1);
    EXPECT_TRUE(log.empty());
}

// Readiness is set directly, so the expected 0 means that the failed show, unlike a close, does
// not load a replacement. The closed event is watched to show that it stays silent too.
TEST_F(IronSourceAdManagerTest, AFailedInterstitialShowRaisesItsEventAndRequestsNothing) {
    Watch(manager.OnInterstitialAdShowFailedEvent, "OnInterstitialAdShowFailedEvent");
    Watch(manager.OnInterstitialAdClosedEvent, "OnInterstitialAdClosedEvent");
    ads.SetInterstitialReady(true);
    ads.FailNextShow();
    EXPECT_TRUE(manager.ShowItemClickInterstitialAd());  // ready when asked; the failure comes back
    EXPECT_THAT(log, ElementsAre("OnInterstitialAdShowFailedEvent"));
    EXPECT_EQ(ads.LoadRequests(), 0);
}

TEST_F(IronSourceAdManagerTest, AFailedVideoShowRaisesItsEventAndRewardsNothing) {
    Watch(manager.OnRewardedAdShowFailed, "OnRewardedAdShowFailed");
    WatchEveryReward();
    ads.SetRewardedVideoAvailable(true);
    ads.FailNextShow();
    EXPECT_TRUE(manager.ShowRewardedAdForRetry());
    // With the show failed there is no video to complete, so this call must add no reward to the
    // log.
    ads.CompleteShown();
    EXPECT_THAT(log, ElementsAre("OnRewardedAdShowFailed"));
    EXPECT_TRUE(logs.Contains(LogType::Log, {"Rewarded Video Ad show failed."}));
}

// Both changes of availability are logged, but only the change to true raises OnRewardedAdReady,
// which is why the log has one ready entry for two calls.
TEST_F(IronSourceAdManagerTest, VideoAvailabilityAndOpeningAreLoggedAndRaised) {
    Watch(manager.OnRewardedAdReady, "OnRewardedAdReady");
    Watch(manager.OnRewardedAdOpened, "OnRewardedAdOpened");
    ads.SetRewardedVideoAvailable(false);
    ads.SetRewardedVideoAvailable(true);
    EXPECT_TRUE(manager.IsRewardedVideoAvailable());
    manager.ShowRewardedAdForMoney();
    EXPECT_THAT(log, ElementsAre("OnRewardedAdReady", "OnRewardedAdOpened"));
    EXPECT_TRUE(logs.Contains(LogType::Log, {"Rewarded Video Ad availability changed: False"}));
    EXPECT_TRUE(logs.Contains(LogType::Log, {"Rewarded Video Ad availability changed: True"}));
    EXPECT_TRUE(logs.Contains(LogType::Log, {"Rewarded Video Ad opened."}));
}

TEST_F(IronSourceAdManagerTest, EventsKeepTheSignalListenerRules) {
    // Lives on the stack and is not registered through Watch, so TearDown does not know it. The
    // test has to remove it as often as it adds it.
    Probe twice{"Twice", &log, {}};
    manager.OnRewardedForSuccess.Dispatch(AdPlacement{});  // nobody listens: nothing happens
    manager.OnRewardedForSuccess.AddListener(&twice, &Probe::Rewarded);
    manager.OnRewardedForSuccess.AddListener(&twice, &Probe::Rewarded);
    ads.Reward("SuccessMultipleReward");
    manager.OnRewardedForSuccess.RemoveListener(&twice, &Probe::Rewarded);
    ads.Reward("SuccessMultipleReward");
    manager.OnRewardedForSuccess.RemoveListener(&twice, &Probe::Rewarded);
    ads.Reward("SuccessMultipleReward");
    // The three entries are 2 + 1 + 0: a listener added twice is called twice, each removal takes
    // off one registration, and the last reward reaches nobody.
    EXPECT_THAT(log, ElementsAre("Twice:SuccessMultipleReward", "Twice:SuccessMultipleReward",
                                 "Twice:SuccessMultipleReward"));
}

// Checks both directions, so resuming is passed on as well as pausing.
TEST_F(IronSourceAdManagerTest, PassesThePauseToTheService) {
    manager.OnApplicationPause(true);
    EXPECT_TRUE(ads.Paused());
    manager.OnApplicationPause(false);
    EXPECT_FALSE(ads.Paused());
}

// Uses no fixture, since the scripted service must be built and destroyed before the manager is
// called.
TEST(IronSourceAdManagerServiceTest, AServiceThatIsGoneIsNoLongerCalled) {
    { ScriptedAdService gone; }
    Manager::Instance().LoadInterstitialAd();  // the house-ad service again; ASan sees a stale call
    // The load must be answered within the call, as no game time runs between the request and this
    // check.
    EXPECT_TRUE(Manager::Instance().IsInterstitialAdAvailable());
}

}  // namespace
}  // namespace Vorlund::Ads
