/*
 * Takes the success panel through claiming, tripling by video, the rating dialog and the ways on
 * to other screens. ShowSuccess sets the case and reward, shows the panel and runs time until it
 * has landed; from there the tests tap its buttons and step through its delays. The controller
 * that answers a rewarded video is played by dispatching its signal by hand. Opened addresses and
 * music changes are collected in the fixture, whose destructor undoes the global hooks it set.
 */
#include "game/choices/SuccessPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "game/profile/UserProfile.h"
#include "services/ads/IronSourceAdManager.h"
#include "tests/game/choices/PanelFixture.h"

namespace Vorlund::Brackwater {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SuccessPanelTest : public PanelFixture<SuccessPanel> {
protected:
    SuccessPanelTest() : PanelFixture("parts/SuccessPanel") {
        // Stands in for the system's way of opening links: it keeps the last argument, the
        // address, and reports success. It captures this fixture, so it must be removed before the
        // fixture goes.
        Engine::UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        Engine::Settings::Set("storeAddress", "https://store.example/app/tollybrook");
        Stick::Signals::Get<PlayBackgroundMusic>().AddListener(this, &SuccessPanelTest::Music);
    }
    // The signal, the launcher and the flag outlive the fixture. Leaving them would let a later
    // test call into a destroyed object or run with interstitials switched on.
    ~SuccessPanelTest() override {
        Stick::Signals::Get<PlayBackgroundMusic>().RemoveListener(this, &SuccessPanelTest::Music);
        Engine::UrlOpener::SetLauncher({});
        Config::IS_TURN_OFF_FAIL_SUCCESS_INTERSTITIAL = true;
    }

    // What the achievement panel does for a success; then the panel lands.
    void ShowSuccess(const std::string& caseId, int32_t reward) {
        // Case and reward are set before Show, so they are in place when the panel appears. The
        // extra 0.1 s carries time past the landing, after which the claim buttons can be tapped.
        panel->SuccessCaseId = caseId;
        panel->CurrentReward = reward;
        Show();
        headless.Run(panel->animateTime + 0.1);
    }
    void Music(BACKGROUND_TYPE type) { music.push_back(type); }

    std::vector<std::string> opened;
    std::vector<BACKGROUND_TYPE> music;
};

// The second tap comes about 0.3 s after the first, with the money still at 4. At about 0.55 s the
// first claim pays, so the second tap neither restarted the wait nor, as the later check shows,
// paid again.
TEST_F(SuccessPanelTest, AClaimPaysOnceHalfASecondAfterTheTap) {
    UserProfile::SetMoney(4, false);
    ShowSuccess("C0.1", 10000);
    EXPECT_EQ(TextOf(*root, "Body/Reward/Amount"), "10000");
    ASSERT_TRUE(Shows(*root, "Body/Above/Claim")) << "the claim buttons come with the landed panel";
    EXPECT_FALSE(Shows(*root, "Body/Above/Next"));

    Tap(*root, "Body/Above/Claim");
    headless.Run(0.3);
    Tap(*root, "Body/Above/Claim");
    EXPECT_EQ(UserProfile::GetMoney(), 4);
    headless.Run(0.25);
    EXPECT_EQ(UserProfile::GetMoney(), 10004);
    headless.Run(0.5);
    EXPECT_TRUE(Shows(*root, "Body/Below"));
    EXPECT_FALSE(Shows(*root, "Body/Above"));
    // Two more seconds would bring out a second payment from the repeated tap.
    headless.Run(2);
    EXPECT_EQ(UserProfile::GetMoney(), 10004);
    EXPECT_THAT(exits.lines, ElementsAre("Coins(12)"));
}

TEST_F(SuccessPanelTest, TheVideoTriplesTheRewardAndNextPaysIt) {
    UserProfile::SetMoney(0, false);
    ShowSuccess("C0.1", 10000);
    Tap(*root, "Body/Above/ClaimVideo");
    EXPECT_THAT(exits.lines, IsEmpty()) << "no video ready: nothing changes";

    ads.SetRewardedVideoAvailable(true);
    Tap(*root, "Body/Above/ClaimVideo");
    EXPECT_THAT(exits.lines, ElementsAre("LogAdPlace(5)"));
    // Noted before the reward, since the buttons move as part of the answer to it; the claim
    // button must end up shifted by exactly deltaVector.
    const Engine::Vector3 claimAt = Object(*root, "Body/Above/Claim").transform.localPosition;
    Stick::Signals::Get<SuccessVideoReward>().Dispatch();  // the controller's answer to the reward
    // The reward itself triples at once, 10000 to 30000, while the shown amount is checked after
    // the animation has had its time.
    EXPECT_EQ(panel->CurrentReward, 30000);
    headless.Run(1.6);
    EXPECT_EQ(TextOf(*root, "Body/Reward/Amount"), "30000");
    EXPECT_EQ(Object(*root, "Body/Above/Claim").transform.localPosition, claimAt - panel->deltaVector);
    ASSERT_TRUE(Shows(*root, "Body/Above/Next"));

    ASSERT_TRUE(Shows(*root, "Rating")) << "the rating dialog came meanwhile, over everything";
    // The dialog covers the panel and would take the tap meant for Next, so it is dismissed first.
    Tap(*root, "Rating/Panel/Answers/No");
    Tap(*root, "Body/Above/Next");
    headless.Run(0.55);
    EXPECT_EQ(UserProfile::GetMoney(), 30000);
}

TEST_F(SuccessPanelTest, ManyVideosNeverPassTheLargestReward) {
    ShowSuccess("C0.1", 10000);
    // Tripling 10000 eleven times gives 1771470000, which still fits in 32 bits; the twelfth would
    // not. The reward must stop at the largest value there and stay on it for the remaining
    // videos.
    for (int video = 0; video < 25; ++video) Stick::Signals::Get<SuccessVideoReward>().Dispatch();
    EXPECT_EQ(panel->CurrentReward, std::numeric_limits<int32_t>::max());
}

TEST_F(SuccessPanelTest, TheRatingDialogAsksThenOpensTheStorePage) {
    ShowSuccess("C0.1", 10000);
    EXPECT_FALSE(Shows(*root, "Rating"));
    // The dialog comes some time after the landing, not together with it.
    headless.Run(1.5);
    ASSERT_TRUE(Shows(*root, "Rating"));
    EXPECT_THAT(music, ElementsAre(BACKGROUND_TYPE::BG_HAPPY));
    EXPECT_EQ(TextOf(*root, "Rating/Panel/Question"), "Do you like this game?");

    Tap(*root, "Rating/Panel/Answers/Yes");
    EXPECT_EQ(TextOf(*root, "Rating/Panel/Question"), "Would you like to rate it 5 stars?");
    EXPECT_THAT(opened, IsEmpty());

    Tap(*root, "Rating/Panel/Answers/Yes");
    EXPECT_THAT(opened, ElementsAre("https://store.example/app/tollybrook"));
    EXPECT_EQ(TextOf(*root, "Rating/Panel/Question"), "We really appreciate your help");
    EXPECT_FALSE(Shows(*root, "Rating/Panel/Answers"));
    // The answers are hidden on the last page, so the handler is called directly to show that it
    // does not open the store a second time.
    panel->TapYes();
    EXPECT_EQ(opened.size(), 1u) << "the last page opens nothing";

    Tap(*root, "Rating/Panel/Close");
    EXPECT_FALSE(Shows(*root, "Rating"));
}

TEST_F(SuccessPanelTest, HidingPutsTheButtonsBackForTheNextSuccess) {
    const auto positions = [&] {
        return std::vector<Engine::Vector3>{Object(*root, "Body/Above/Claim").transform.localPosition,
                                            Object(*root, "Body/Above/ClaimVideo").transform.localPosition,
                                            Object(*root, "Body/Above/Next").transform.localPosition};
    };
    // Taken before the first showing, as the places the buttons must return to.
    const auto first = positions();
    ShowSuccess("C0.1", 10000);
    Stick::Signals::Get<SuccessVideoReward>().Dispatch();
    // Stops while the buttons are still moving, so hiding has to end the moves as well as restore
    // the positions.
    headless.Run(0.2);  // hidden in the middle of the moves
    Hide();
    EXPECT_EQ(positions(), first);
    ShowSuccess("C0.2", 10000);
    EXPECT_EQ(positions(), first);
    // The tripled 30000 of the first success must not carry over into the second.
    EXPECT_EQ(TextOf(*root, "Body/Reward/Amount"), "10000");
    EXPECT_TRUE(Shows(*root, "Body/Above/Claim"));
}

TEST_F(SuccessPanelTest, ASecondSuccessPaysAgain) {
    UserProfile::SetMoney(0, false);
    ShowSuccess("C0.1", 100);
    Tap(*root, "Body/Above/Claim");
    // Long enough for the payment at half a second and for the change from the claim buttons to
    // the ways on.
    headless.Run(1.1);
    Hide();
    ShowSuccess("C0.2", 200);
    ASSERT_TRUE(Shows(*root, "Body/Above/Claim"));
    EXPECT_FALSE(Shows(*root, "Body/Below"));
    Tap(*root, "Body/Above/Claim");
    headless.Run(1.1);
    // 100 from the first success and 200 from the second: the guard against double claims has to
    // be lifted for a new showing.
    EXPECT_EQ(UserProfile::GetMoney(), 300);
}

TEST_F(SuccessPanelTest, TheWaysOnWaitForAnInterstitialWhenOneIsDue) {
    // An ad comes first when interstitials are not switched off and one is ready; the other two
    // rows each lack one of these conditions.
    struct Row {
        const char* label;
        bool switchedOff;
        bool ready;
        bool adFirst;
    };
    for (const Row& row : {Row{"as configured", true, true, false}, Row{"due", false, true, true},
                           Row{"nothing ready", false, false, false}}) {
        SCOPED_TRACE(row.label);
        Config::IS_TURN_OFF_FAIL_SUCCESS_INTERSTITIAL = row.switchedOff;
        ads.SetInterstitialReady(row.ready);
        exits.lines.clear();
        ShowSuccess("C0.1", 10);
        Tap(*root, "Body/Above/Claim");
        headless.Run(1.1);
        // Drops the exits caused by the claim, so the final list holds those of the three buttons
        // alone.
        exits.lines.clear();

        Tap(*root, "Body/Below/Restart");
        EXPECT_EQ(ads.Showing().has_value(), row.adFirst);
        // With an ad showing, the restart waits for it to close. The expected order of exits is
        // then the same in all three rows.
        if (row.adFirst) ads.CloseShown();
        Tap(*root, "Body/Below/Map");
        Tap(*root, "Body/Below/Home");
        EXPECT_THAT(exits.lines, ElementsAre("RetryFromStart", "OpenMap(C0.1)", "Home"));
        Hide();
    }
}

}  // namespace
}  // namespace Vorlund::Brackwater
