/*
 * Opens the achievements window through the navigator, taps a row and checks what the hint panel
 * shows as hints are earned. The number of hints lives in the user profile, so tests set it before
 * opening or read it back after a video. The scripted ad service decides whether there is a video
 * and how it ends, while a listener gathers the ad places the panel reports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/visual/Image.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/economy/AchievementItem.h"
#include "game/economy/AchievementPages.h"
#include "game/economy/Archivement.h"
#include "game/economy/HintPanel.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/support/ScriptedAdService.h"

namespace Vorlund::Brackwater {
namespace {

using Stick::Navigator;
using Stick::Signals;

// The hint panel of the achievements window, opened for "Lucky Numbers" (four hints), with
// rewarded videos from a scripted service.
class HintPanelTest : public EconomyFixture {
protected:
    HintPanelTest() {
        Navigator::Reset();
        Signals::Get<LogAdPlace>().AddListener(this, &HintPanelTest::Place);
    }
    // The signal is reached statically and was given this fixture's address, so the listener has
    // to go before the fixture does.
    ~HintPanelTest() override { Signals::Get<LogAdPlace>().RemoveListener(this, &HintPanelTest::Place); }

    // The type picks both the page and the row: values below 6 are on page 0, the others on page
    // 1, and rows is indexed by the same value. Type 7, for example, means page 1 and rows[7].
    HintPanel& Open(ARCHIVE_TYPE type) {
        Navigator::OpenPopup("Archivement");
        Frame();
        auto* window = world().Find("Archivement")->GetComponent<Archivement>();
        window->GetComponent<AchievementPages>()->ShowPage(static_cast<int32_t>(type) < 6 ? 0 : 1);
        window->rows[static_cast<std::size_t>(type)]->HandleTap();
        Frame();
        return *window->hintPanel->GetComponent<HintPanel>();
    }
    // Where rows 0 to count - 1 belong: centred on the window, the logo row on top.
    static std::vector<float> Expected(const HintPanel& panel, int count) {
        // For three rows the factors of DELTA_HEIGHT are 0.5, -0.5 and -1.5; for one row it is
        // -0.5. The middle stays put, and each new row lifts the earlier ones by half a
        // DELTA_HEIGHT. The results are compared exactly, without a float tolerance.
        std::vector<float> heights;
        for (int i = 0; i < count; ++i)
            heights.push_back(panel.MIN_HINT_HEIGHT + panel.DELTA_HEIGHT * (0.5f * static_cast<float>(count - 1) - i - 0.5f));
        return heights;
    }
    // Row heights, logo row first.
    static std::vector<float> Heights(const HintPanel& panel) {
        std::vector<float> heights;
        for (const auto& row : panel.listToCleaned) heights.push_back(row->transform.localPosition.y);
        return heights;
    }
    void Place(Analytics::AD_PLACE place) { places.push_back(place); }

    Testing::ScriptedAdService ads;
    std::vector<Analytics::AD_PLACE> places;
};

TEST_F(HintPanelTest, EachWatchedVideoShowsOneMoreHintUntilAllAreShown) {
    ads.SetRewardedVideoAvailable(true);
    HintPanel& panel = Open(ARCHIVE_TYPE::LUCKY_NUMBER);
    EXPECT_EQ(Heights(panel), Expected(panel, 1));
    for (int shown = 1; shown <= 4; ++shown) {
        ASSERT_TRUE(panel.videoButtonObject->ActiveSelf()) << shown;
        panel.ShowMoreHint();
        ads.CompleteShown();
        Frame();
        EXPECT_EQ(UserProfile::GetAchievementCurHints(ARCHIVE_TYPE::LUCKY_NUMBER), shown);
        // One more than the hints shown, because the logo row is in the list too: after the fourth
        // video there are five rows.
        EXPECT_EQ(panel.listToCleaned.size(), static_cast<std::size_t>(shown + 1));
        EXPECT_EQ(Heights(panel), Expected(panel, shown + 1));
    }
    EXPECT_FALSE(panel.videoButtonObject->ActiveSelf());
    EXPECT_EQ(places, std::vector<Analytics::AD_PLACE>(4, Analytics::AD_PLACE::HINT));
    EXPECT_EQ(ads.ShownPlacements(), std::vector<std::string>(4, "AchievementHintReward"));
}

TEST_F(HintPanelTest, RowsKeepTheirSpacingOnATallPhone) {
    const float screenScale = Config::LOCAL_SCALE;
    Config::LOCAL_SCALE = 0.82f;  // 1080 x 2340
    UserProfile::IncrementAchievementCurHints(ARCHIVE_TYPE::LUCKY_NUMBER);
    UserProfile::IncrementAchievementCurHints(ARCHIVE_TYPE::LUCKY_NUMBER);
    HintPanel& panel = Open(ARCHIVE_TYPE::LUCKY_NUMBER);
    // Only the opening needs the tall scale. It is put back before the first ASSERT, which would
    // leave the test early on failure.
    Config::LOCAL_SCALE = screenScale;
    const std::vector<float> heights = Heights(panel);
    ASSERT_EQ(heights.size(), 3u);
    const float rowHeight = panel.listToCleaned[0]->Find("Back")->GetComponent<Engine::Image>()->size.y;
    for (std::size_t i = 1; i < heights.size(); ++i) EXPECT_GE(heights[i - 1] - heights[i], rowHeight) << i;
}

TEST_F(HintPanelTest, AVideoNotWatchedToItsEndOrNotThereShowsNoMoreHints) {
    struct Case {
        const char* what;
        bool available;
    };
    for (const Case& c : {Case{"skipped video", true}, Case{"no video to show", false}}) {
        ads.SetRewardedVideoAvailable(c.available);
        HintPanel& panel = Open(ARCHIVE_TYPE::LUCKY_NUMBER);
        // Only places reported after opening count for this round.
        places.clear();
        panel.ShowMoreHint();
        // Without an available video nothing is showing, so there is nothing to close.
        if (ads.Showing()) ads.CloseShown();
        Frame();
        EXPECT_EQ(UserProfile::GetAchievementCurHints(ARCHIVE_TYPE::LUCKY_NUMBER), 0) << c.what;
        EXPECT_EQ(panel.listToCleaned.size(), 1u) << c.what;
        EXPECT_TRUE(panel.videoButtonObject->ActiveSelf()) << c.what;
        // Asking is logged also when there was nothing to show.
        EXPECT_EQ(places, std::vector<Analytics::AD_PLACE>{Analytics::AD_PLACE::HINT}) << c.what;
        // Open finds the window by name, so this one has to be gone before the next round opens
        // another.
        Navigator::CloseAllPopups();
        Frame();
    }
}

TEST_F(HintPanelTest, AGotAchievementOffersNoVideo) {
    UserProfile::SetArchivement(ARCHIVE_TYPE::LUCKY_NUMBER);
    UserProfile::SetAchivementClaim(ARCHIVE_TYPE::LUCKY_NUMBER, true);
    HintPanel& panel = Open(ARCHIVE_TYPE::LUCKY_NUMBER);
    ASSERT_TRUE(panel.Owner().ActiveSelf());
    EXPECT_FALSE(panel.videoButtonObject->ActiveSelf());
    EXPECT_TRUE(panel.gotObject->ActiveSelf());
}

TEST_F(HintPanelTest, ARewardAfterTheWindowClosedChangesNothing) {
    ads.SetRewardedVideoAvailable(true);
    HintPanel& panel = Open(ARCHIVE_TYPE::LUCKY_NUMBER);
    panel.ShowMoreHint();
    // The video is still running when the window goes. The panel reference may not be used from
    // here on, so the check reads the profile.
    Navigator::CloseAllPopups();
    Frame();
    ads.CompleteShown();
    EXPECT_EQ(UserProfile::GetAchievementCurHints(ARCHIVE_TYPE::LUCKY_NUMBER), 0);
}

}  // namespace
}  // namespace Vorlund::Brackwater
