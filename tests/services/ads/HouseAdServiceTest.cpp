/*
 * Drives the house-ad service without a display and compares the callbacks it raises with an
 * expected log. The fixture subscribes a recorder to the service's events; a test then starts ad
 * units, loads and shows ads, and lets game time pass with headless.Run, which is what moves a
 * popup's countdown on. One script is replayed under several settings, and the last test takes the
 * route through the shared ad manager instead. Settings are global state, so the fixture reloads
 * them after each of its tests.
 */
#include "services/ads/HouseAdService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/TemplateLibrary.h"
#include "engine/platform/Settings.h"
#include "engine/visual/Button.h"
#include "services/ads/HouseAdPopup.h"
#include "services/ads/IronSourceAdManager.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace Vorlund::Ads {
namespace {

using Engine::Settings;
using Testing::HeadlessWorld;
using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

// Writes every callback of a service to a log, as "Callback" or "Callback:detail".
struct Recorder {
    // Kept in order of arrival, so comparing the whole log checks the sequence and also that no
    // extra callback came.
    Strings log;

    // Registers its own address with ten events, so the events must outlive the recorder and each
    // listener added here needs its matching removal in the destructor.
    explicit Recorder(AdServiceEvents& e) : events(e) {
        e.InterstitialReady.AddListener(this, &Recorder::Ready);
        e.InterstitialLoadFailed.AddListener(this, &Recorder::LoadFailed);
        e.InterstitialOpened.AddListener(this, &Recorder::Opened);
        e.InterstitialShowFailed.AddListener(this, &Recorder::ShowFailed);
        e.InterstitialClosed.AddListener(this, &Recorder::Closed);
        e.RewardedVideoOpened.AddListener(this, &Recorder::VideoOpened);
        e.RewardedVideoClosed.AddListener(this, &Recorder::VideoClosed);
        e.RewardedVideoAvailabilityChanged.AddListener(this, &Recorder::Availability);
        e.RewardedVideoRewarded.AddListener(this, &Recorder::Rewarded);
        e.RewardedVideoShowFailed.AddListener(this, &Recorder::VideoShowFailed);
    }
    ~Recorder() {
        events.InterstitialReady.RemoveListener(this, &Recorder::Ready);
        events.InterstitialLoadFailed.RemoveListener(this, &Recorder::LoadFailed);
        events.InterstitialOpened.RemoveListener(this, &Recorder::Opened);
        events.InterstitialShowFailed.RemoveListener(this, &Recorder::ShowFailed);
        events.InterstitialClosed.RemoveListener(this, &Recorder::Closed);
        events.RewardedVideoOpened.RemoveListener(this, &Recorder::VideoOpened);
        events.RewardedVideoClosed.RemoveListener(this, &Recorder::VideoClosed);
        events.RewardedVideoAvailabilityChanged.RemoveListener(this, &Recorder::Availability);
        events.RewardedVideoRewarded.RemoveListener(this, &Recorder::Rewarded);
        events.RewardedVideoShowFailed.RemoveListener(this, &Recorder::VideoShowFailed);
    }

    void Ready() { log.push_back("Ready"); }
    // Drops the error, unlike the two show failures, whose descriptions become part of the
    // expected text.
    void LoadFailed(const AdError&) { log.push_back("LoadFailed"); }
    void Opened() { log.push_back("Opened"); }
    void ShowFailed(const AdError& e) { log.push_back("ShowFailed:" + e.description); }
    void Closed() { log.push_back("Closed"); }
    void VideoOpened() { log.push_back("VideoOpened"); }
    void VideoClosed() { log.push_back("VideoClosed"); }
    void Availability(bool available) { log.push_back(available ? "Available" : "Unavailable"); }
    // Joins placement, reward name and amount: a video at QuizHintReward that pays 1 gives
    // "Rewarded:QuizHintReward:reward:1".
    void Rewarded(const AdPlacement& p) {
        log.push_back("Rewarded:" + p.placementName + ":" + p.rewardName + ":" + std::to_string(p.rewardAmount));
    }
    void VideoShowFailed(const AdError& e) { log.push_back("VideoShowFailed:" + e.description); }

private:
    AdServiceEvents& events;
};

// Member order matters: the log capture and the headless world exist before the service, and the
// recorder, declared last, is destroyed first and so leaves the events while the service is still
// there.
class HouseAdServiceTest : public ::testing::Test {
protected:
    // Undoes any Settings::Set of the test, so that one row's override does not reach the next
    // test.
    void TearDown() override { Settings::Load(Settings::ShippedFile()); }

    // Asks for the popup anew on each call and gives null once it is gone, so fetch the button
    // again after running time rather than keeping the pointer.
    Engine::SceneObject* CloseButton() const {
        HouseAdPopup* popup = service.ShownPopup();
        return popup ? popup->closeButton.Get() : nullptr;
    }

    Testing::LogCapture logs;
    HeadlessWorld headless;
    HouseAdService service;
    Recorder recorder{service.Events()};
};

// The log may show the first two characters of the key and six asterisks for the rest. The loop
// then looks for the full key in each captured line, not just the one about the interstitial.
TEST_F(HouseAdServiceTest, NeverLogsTheWholeApplicationKey) {
    service.Init("0badf00d", AD_UNIT::INTERSTITIAL);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Log, {"interstitial", "0b******"})) << logs.Dump();
    for (const auto& line : logs.Lines()) EXPECT_EQ(line.text.find("0badf00d"), std::string::npos) << line.text;
}

TEST_F(HouseAdServiceTest, AnInterstitialCountsDownThenClosesOnTheButton) {
    service.Init("0badf00d", AD_UNIT::INTERSTITIAL);
    service.LoadInterstitial();
    // Ready with no time run in between: the load answers within the call.
    ASSERT_TRUE(service.IsInterstitialReady());
    service.ShowInterstitial("ItemClickInterstitial");
    // Showing uses up the loaded ad at once, not when the popup closes.
    EXPECT_FALSE(service.IsInterstitialReady());
    ASSERT_NE(service.ShownPopup(), nullptr);

    headless.Run(2.0);
    ASSERT_NE(CloseButton(), nullptr);
    EXPECT_FALSE(CloseButton()->ActiveInHierarchy());
    service.ShownPopup()->Close();  // too early: the button is not there yet
    EXPECT_NE(service.ShownPopup(), nullptr);

    // This makes 3.5 s since the show. With the check at 2.0 s it brackets the moment the button
    // appears without fixing it exactly.
    headless.Run(1.5);
    ASSERT_TRUE(CloseButton()->ActiveInHierarchy());
    // Goes through the button rather than calling Close, so the wiring between the two is tested
    // as well; the popup is gone as soon as the click returns.
    CloseButton()->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(service.ShownPopup(), nullptr);
    EXPECT_THAT(recorder.log, ElementsAre("Ready", "Opened", "Closed"));
}

TEST_F(HouseAdServiceTest, UnattendedAdsFinishByThemselves) {
    service.Init("0badf00d", AD_UNIT::INTERSTITIAL);
    service.Init("0badf00d", AD_UNIT::REWARDED_VIDEO);
    service.LoadInterstitial();
    service.ShowInterstitial("FailInterstitial");
    headless.Run(7.0);
    EXPECT_EQ(service.ShownPopup(), nullptr);

    // No load is requested for videos: starting the rewarded unit is what made one available.
    ASSERT_TRUE(service.IsRewardedVideoAvailable());
    service.ShowRewardedVideo("QuizHintReward");
    EXPECT_FALSE(service.IsRewardedVideoAvailable());  // one ad at a time
    headless.Run(4.0);
    EXPECT_EQ(recorder.log.back(), "VideoOpened");  // still playing: no reward yet
    headless.Run(3.0);
    EXPECT_EQ(service.ShownPopup(), nullptr);
    EXPECT_TRUE(service.IsRewardedVideoAvailable());
    // "Available" leads because the rewarded unit starts before the interstitial is loaded. The
    // reward must come before the video's close.
    EXPECT_THAT(recorder.log, ElementsAre("Available", "Ready", "Opened", "Closed", "VideoOpened",
                                          "Rewarded:QuizHintReward:reward:1", "VideoClosed"));
}

// One setting to override and the full log the common script must then produce. The label becomes
// part of the test name, so it must be unique and hold no spaces.
struct SettingCase {
    const char* label;
    const char* key;
    const char* value;
    Strings log;
};

class HouseAdSettingTest : public HouseAdServiceTest, public ::testing::WithParamInterface<SettingCase> {};

// The override comes before Init because Init already reports video availability. Both shows are
// requested without asking for readiness first, so a row with nothing to show records the failure.
// The first 7 s let the interstitial finish before the video is requested, as one ad runs at a
// time.
TEST_P(HouseAdSettingTest, ReadinessFailuresAndRewardsFollowTheSettings) {
    const SettingCase& c = GetParam();
    Settings::Set(c.key, c.value);
    service.Init("0badf00d", AD_UNIT::REWARDED_VIDEO);
    service.LoadInterstitial();
    service.ShowInterstitial("FailInterstitial");
    headless.Run(7.0);
    service.ShowRewardedVideo("RetryRewardedVideo");
    headless.Run(7.0);
    EXPECT_EQ(recorder.log, c.log);
}

// Each row changes one thing against the default log. A unit that does not fill leaves the other
// unit working, while houseAdsShowFails stops both shows although both ads were ready. The value
// "yes" is not accepted as a flag, so that row plays normally with a reward of 1.
INSTANTIATE_TEST_SUITE_P(
    Settings, HouseAdSettingTest,
    ::testing::Values(
        SettingCase{"InterstitialsDoNotFill", "houseAdsInterstitialFill", "false",
                    {"Available", "LoadFailed", "ShowFailed:no interstitial is loaded", "VideoOpened",
                     "Rewarded:RetryRewardedVideo:reward:1", "VideoClosed"}},
        SettingCase{"VideosDoNotFill", "houseAdsRewardedFill", "false",
                    {"Unavailable", "Ready", "Opened", "Closed", "VideoShowFailed:no rewarded video is available"}},
        SettingCase{"ShowsFail", "houseAdsShowFails", "true",
                    {"Available", "Ready", "ShowFailed:showing fails (houseAdsShowFails is true)",
                     "VideoShowFailed:showing fails (houseAdsShowFails is true)"}},
        SettingCase{"RewardAmount", "houseAdsRewardAmount", "3",
                    {"Available", "Ready", "Opened", "Closed", "VideoOpened", "Rewarded:RetryRewardedVideo:reward:3",
                     "VideoClosed"}},
        SettingCase{"MalformedFlagKeepsTheDefault", "houseAdsShowFails", "yes",
                    {"Available", "Ready", "Opened", "Closed", "VideoOpened", "Rewarded:RetryRewardedVideo:reward:1",
                     "VideoClosed"}}),
    [](const auto& info) { return std::string(info.param.label); });

// Loading does not need the template; only the show builds the popup. A show that fails there
// leaves the ad loaded, whereas a successful one uses it up.
TEST_F(HouseAdServiceTest, AMissingPopupTemplateIsAFailedShow) {
    Engine::TemplateLibrary::SetRoot(HeadlessWorld::Fixtures("templates"));
    service.LoadInterstitial();
    service.ShowInterstitial("FailInterstitial");
    EXPECT_EQ(recorder.log.back(), "ShowFailed:the popup 'ads/HouseInterstitial' cannot be built");
    EXPECT_TRUE(service.IsInterstitialReady());  // still loaded for the next try
}

// The game's own road: the manager on the house-ad service, a video at a placement, its reward.
TEST(HouseAdThroughManagerTest, AVideoRewardsItsPlacementInGameTime) {
    HeadlessWorld headless;
    IronSourceAdManager& manager = IronSourceAdManager::Instance();
    struct Counter {
        Strings log;
        void Spin(const AdPlacement& p) { log.push_back("spin:" + p.placementName); }
        void Count(const AdPlacement& p) { log.push_back("count:" + p.placementName); }
    } counter;
    manager.OnRewardedSpin.AddListener(&counter, &Counter::Spin);
    manager.OnRewardedForCount.AddListener(&counter, &Counter::Count);

    // Nothing is started or loaded here, so a true answer means the manager has already set up its
    // service with a video available.
    ASSERT_TRUE(manager.ShowRewardedAdForSpin());
    headless.Run(10.0);
    // The event for the placement comes first, the general count second.
    EXPECT_THAT(counter.log, ElementsAre("spin:SpinsRewardedVideo", "count:SpinsRewardedVideo"));

    // The manager outlives this test and the counter is on the stack, so both listeners must be
    // taken off before it goes.
    manager.OnRewardedSpin.RemoveListener(&counter, &Counter::Spin);
    manager.OnRewardedForCount.RemoveListener(&counter, &Counter::Count);
}

}  // namespace
}  // namespace Vorlund::Ads
