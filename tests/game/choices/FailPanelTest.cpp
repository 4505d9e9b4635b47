/*
 * Exercises the panel shown after a fail, from the life it takes on appearing to the ways out of
 * it. Each test fills the panel while it is hidden, shows it for a frame, taps buttons or lets
 * time run, and then reads the texts, the profile, the scripted ads or the exit log. Lives are
 * kept as the profile's money, so tests set that first where the number left matters. Several
 * tests hide the panel and show it again, because taking a life, stamping and registering
 * listeners happen once per showing.
 */
#include "game/choices/FailPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/profile/UserProfile.h"
#include "services/ads/IronSourceAdManager.h"
#include "tests/game/choices/PanelFixture.h"

namespace Vorlund::Brackwater {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FailPanelTest : public PanelFixture<FailPanel> {
protected:
    FailPanelTest() : PanelFixture("parts/FailPanel") {}
    // The switch is static and one test turns it off, so it is put back here however that test
    // ends.
    ~FailPanelTest() override { Config::IS_TURN_OFF_FAIL_SUCCESS_INTERSTITIAL = true; }

    // What the controller does for a fail.
    void ShowFail(const std::string& caseId, const std::string& caption, int32_t reward) {
        // Everything is set before Show, which activates the panel. FailCase is what the map
        // button later sends, as in "OpenMap(C3)".
        panel->FailCase = caseId;
        panel->UpdateCaption(caption);
        panel->UpdateRewardMoney(reward);
        Show();
    }
};

TEST_F(FailPanelTest, EachShowingTakesOneLifeButNeverGoesBelowNone) {
    struct Row {
        int32_t before, after;
    };
    for (const Row& row : {Row{5, 4}, Row{1, 0}, Row{0, 0}}) {
        UserProfile::SetMoney(row.before, false);
        ShowFail("C3", Config::CASE3_CAPTION, 1);
        EXPECT_EQ(UserProfile::GetMoney(), row.after) << "from " << row.before;
        Hide();
    }
    // The showing that had no life to take is reported as well.
    EXPECT_EQ(recorder.Events("fail").size(), 3u);
}

TEST_F(FailPanelTest, ThePanelTellsTheFailAndTheCounts) {
    for (int i = 0; i < 3; ++i) UserProfile::IncrementTotalUniqueFail();
    for (int i = 0; i < 7; ++i) UserProfile::IncrementTotalFailCount();
    ShowFail("C28", Config::CAPTION_Q3, 3);
    EXPECT_EQ(TextOf(*root, "Panel/Caption"), "I should react faster");
    EXPECT_EQ(TextOf(*root, "Panel/Unique"), "Unique: 3");
    EXPECT_EQ(TextOf(*root, "Panel/Total"), "Fail Count: 7");
    EXPECT_EQ(TextOf(*root, "Panel/RetryVideo/Reward/Amount"), "3X");
    EXPECT_EQ(TextOf(*root, "Panel/Retry/Price/Amount"), "0");

    // The achievement panel counts the fail that is showing after the panel came up.
    UserProfile::IncrementTotalFailCount();
    // No frame runs in between, so the label has to change during the increment itself.
    EXPECT_EQ(TextOf(*root, "Panel/Total"), "Fail Count: 8");
}

struct SoundLog {
    // Hears only PlaySoundAdditional; the destructor unregisters it, so it can live on the stack
    // of one test.
    SoundLog() { Stick::Signals::Get<PlaySoundAdditional>().AddListener(this, &SoundLog::Played); }
    ~SoundLog() { Stick::Signals::Get<PlaySoundAdditional>().RemoveListener(this, &SoundLog::Played); }
    void Played(SOUND_TYPE type) { sounds.push_back(type); }
    std::vector<SOUND_TYPE> sounds;
};

TEST_F(FailPanelTest, TheStampSlamsInAndSettlesWhereItBelongs) {
    SoundLog sounds;
    Engine::Transform& stamp = Object(*root, "Stamp").transform;
    const float restTurn = stamp.localEulerAngles.z;
    ShowFail("C3", "", 1);
    // Time adds up over the runs: still hidden at 0.15, shown large and silent at 0.25, landed at
    // 0.75.
    headless.Run(0.15);
    EXPECT_FALSE(Shows(*root, "Stamp"));
    headless.Run(0.1);
    ASSERT_TRUE(Shows(*root, "Stamp"));
    EXPECT_GT(stamp.localScale.x, 2.0f) << "it starts far bigger than the panel";
    EXPECT_TRUE(sounds.sounds.empty());
    headless.Run(0.5);
    EXPECT_THAT(sounds.sounds, ElementsAre(SOUND_TYPE::BODY_HITTING)) << "it lands with a thud";
    EXPECT_EQ(stamp.localScale, (Engine::Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(stamp.localEulerAngles.z, restTurn);

    // A second fail stamps again from the top.
    Hide();
    ShowFail("C3", "", 1);
    // The first showing left the stamp visible at its resting size, so a new showing has to hide
    // it first.
    EXPECT_FALSE(Shows(*root, "Stamp"));
}

TEST_F(FailPanelTest, RetryWithALifeNeedsOneLeft) {
    UserProfile::SetMoney(1, false);
    ShowFail("C3", "", 1);  // the last life goes with the fail
    Tap(*root, "Panel/Retry");
    EXPECT_THAT(exits.lines, IsEmpty());
    EXPECT_EQ(TextOf(*root, "Panel/Hint"), "You can go home to earn lives for starting again");
    Hide();

    UserProfile::SetMoney(3, false);
    ShowFail("C3", "", 1);
    Tap(*root, "Panel/Retry");
    EXPECT_THAT(exits.lines, ElementsAre("TryAgain"));
    // Three less the one taken by the fail; retrying costs nothing more.
    EXPECT_EQ(UserProfile::GetMoney(), 2);
}

TEST_F(FailPanelTest, ARetryVideoGivesTheRewardLivesAndRetries) {
    // With no life to lose, the 3 at the end comes from the reward alone.
    UserProfile::SetMoney(0, false);
    ShowFail("C28", Config::CAPTION_Q3, Config::ACTION_QUIZ_REWARD_HEARTS);
    Tap(*root, "Panel/RetryVideo");
    EXPECT_THAT(exits.lines, IsEmpty()) << "no video ready: nothing happens";

    ads.SetRewardedVideoAvailable(true);
    Tap(*root, "Panel/RetryVideo");
    // The place is logged when the video starts; the lives and the retry wait until it is
    // completed.
    EXPECT_THAT(exits.lines, ElementsAre("LogAdPlace(0)"));
    ads.CompleteShown();
    EXPECT_EQ(UserProfile::GetMoney(), 3);
    EXPECT_THAT(exits.lines, ElementsAre("LogAdPlace(0)", "TryAgain"));
}

TEST_F(FailPanelTest, HomeMapAndAchievementsWaitForADueInterstitial) {
    struct Row {
        const char* label;
        bool switchedOff;
        int failCount;
        bool ready;
        bool adFirst;
    };
    // The ad comes first only when the switch leaves it on, the fail count divides by 3 and one is
    // ready. A count of 6 passes and 4 leaves 1 over; the first and last rows each fail on one of
    // the other conditions.
    for (const Row& row : {Row{"as configured", true, 6, true, false}, Row{"due", false, 6, true, true},
                           Row{"count not a multiple of 3", false, 4, true, false},
                           Row{"nothing ready", false, 6, false, false}}) {
        SCOPED_TRACE(row.label);
        Config::IS_TURN_OFF_FAIL_SUCCESS_INTERSTITIAL = row.switchedOff;
        // Clears the counts of the previous row, so the increments below give exactly failCount.
        store.DeleteAll();
        for (int i = 0; i < row.failCount; ++i) UserProfile::IncrementTotalFailCount();
        ads.SetInterstitialReady(row.ready);
        exits.lines.clear();
        ShowFail("C3", "", 1);

        Tap(*root, "Panel/Buttons/Map");
        EXPECT_EQ(ads.Showing().has_value(), row.adFirst);
        if (row.adFirst) {
            EXPECT_THAT(exits.lines, IsEmpty());
            ads.CloseShown();
        }
        EXPECT_THAT(exits.lines, ElementsAre("OpenMap(C3)"));

        // One interstitial per showing: the next button acts at once.
        Tap(*root, "Panel/Buttons/Home");
        EXPECT_FALSE(ads.Showing().has_value());
        EXPECT_THAT(exits.lines, ElementsAre("OpenMap(C3)", "Home"));
        Tap(*root, "Panel/Buttons/Trophies");
        EXPECT_EQ(Stick::Navigator::PopupCount(), 1u) << log.Dump();
        // A popup left open would raise the count in the next row.
        Stick::Navigator::CloseAllPopups();
        Hide();
    }
}

TEST_F(FailPanelTest, ShowingAndHidingKeepsOneRegistrationOfEachListener) {
    Ads::IronSourceAdManager& manager = Ads::IronSourceAdManager::Instance();
    const auto counts = [&] {
        return std::vector<int32_t>{manager.OnInterstitialAdClosedEvent.ListenerCount(),
                                    manager.OnInterstitialAdShowFailedEvent.ListenerCount(),
                                    manager.OnRewardedRetry.ListenerCount(),
                                    Stick::Signals::Get<NewAchievementUnlock>().ListenerCount(),
                                    Stick::Signals::Get<AchievementWindowOpen>().ListenerCount(),
                                    Stick::Signals::Get<TotalFailIncrement>().ListenerCount()};
    };
    const auto hidden = counts();
    for (int i = 0; i < 5; ++i) {
        ShowFail("C3", "", 1);
        std::vector<int32_t> shown = hidden;
        // One listener more on each signal than while hidden. Over five rounds, a missed removal
        // or a double registration would leave a count too high.
        for (int32_t& count : shown) ++count;
        EXPECT_EQ(counts(), shown);
        Hide();
    }
    EXPECT_EQ(counts(), hidden);
}

TEST_F(FailPanelTest, TheAchievementDotFollowsTheNotices) {
    UserProfile::SetAchievementUpdated(true);
    ShowFail("C3", "", 1);
    EXPECT_TRUE(Shows(*root, "Panel/Buttons/Trophies/Dot"));
    // The stored flag lit the dot on showing; from here the signals alone switch it, with no new
    // showing.
    Stick::Signals::Get<AchievementWindowOpen>().Dispatch();
    EXPECT_FALSE(Shows(*root, "Panel/Buttons/Trophies/Dot"));
    Stick::Signals::Get<NewAchievementUnlock>().Dispatch();
    EXPECT_TRUE(Shows(*root, "Panel/Buttons/Trophies/Dot"));
}

}  // namespace
}  // namespace Vorlund::Brackwater
