/*
 * Plays the achievement counters, the claimable rows of the window, the hints and the earned
 * popups in a headless world, then reads the profile and the scene objects to see what came of
 * them. Fails and successes enter as dispatched signals that the panel counts, so a test counting
 * this way needs the panel first. Rows are reached through the window pointer that OpenWindow
 * stores, so the window has to be open before a row is asked for. A claim sends its coin request
 * first and pays a little later, which is why the tests let time run between a tap and a look at
 * the balance.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <variant>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/TemplateLibrary.h"
#include "engine/visual/Image.h"
#include "engine/visual/Text.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/economy/AchievementBar.h"
#include "game/economy/AchievementItem.h"
#include "game/economy/AchievementPages.h"
#include "game/economy/AchievementPanel.h"
#include "game/economy/Archivement.h"
#include "game/economy/HintPanel.h"
#include "game/profile/UserProfile.h"
#include "tests/game/economy/EconomyFixture.h"
#include "services/analytics/EventParameter.h"
#include "tests/support/TempFolder.h"

namespace Vorlund::Brackwater {
namespace {

using Engine::SceneObject;
using Stick::Navigator;
using Stick::Signals;

// Counts the requests and notices the achievements send.
class AchievementSignals {
public:
    // Both signals keep a pointer to this object and outlive it, so the destructor has to remove
    // the same two pairs. A listener left behind would be called on a dead object by a later test.
    AchievementSignals() {
        Signals::Get<MoneyFlyingEvent>().AddListener(this, &AchievementSignals::Coins);
        Signals::Get<ShowAchievementEvent>().AddListener(this, &AchievementSignals::Shown);
    }
    ~AchievementSignals() {
        Signals::Get<MoneyFlyingEvent>().RemoveListener(this, &AchievementSignals::Coins);
        Signals::Get<ShowAchievementEvent>().RemoveListener(this, &AchievementSignals::Shown);
    }
    // The spawn count of each coin request in order of arrival. The size tells how many requests
    // were sent, which is how a double claim would show.
    std::vector<int32_t> coins;
    std::vector<ARCHIVE_TYPE> shown;

private:
    void Coins(const std::shared_ptr<const MoneyFlyingInfo>& info) { coins.push_back(info->SpawnCount); }
    void Shown(ARCHIVE_TYPE type) { shown.push_back(type); }
};

// The panel, successPanel and window pointers own nothing: their objects live in the fixture's
// world. They are not cleared when an object is destroyed, so Panel() must not be used once its
// owner is gone. As a member, signals is destroyed before the base fixture and so stops listening
// first.
class AchievementsTest : public EconomyFixture {
protected:
    // A balance other than zero tells a reward that is added from one that replaces the balance: a
    // reward of 100 must give 105.
    AchievementsTest() { UserProfile::SetMoney(5, false); }

    // The game scene's panel, with a stand-in success panel.
    AchievementPanel& Panel() {
        // The panel is built on the first call and reused after that, so a test may call this
        // freely without adding a second listener to the fail and success signals.
        if (!panel) {
            SceneObject* root = Engine::TemplateLibrary::Load("parts/AchievementPanel")->Instantiate(world());
            panel = root->GetComponent<AchievementPanel>();
            successPanel = world().CreateObject("SuccessPanel");
            successPanel->SetActive(false);
            // Set before the first frame, so that the panel has its success object by the time it
            // runs.
            panel->successPanelObj = successPanel;
            Frame();
        }
        return *panel;
    }
    Archivement& OpenWindow() {
        Navigator::OpenPopup("Archivement");
        Frame();
        // Looked up anew on each call, because closing a window destroys it. Row then works on the
        // window opened last.
        window = world().Find("Archivement")->GetComponent<Archivement>();
        return *window;
    }
    // The row, on its page.
    AchievementItem& Row(ARCHIVE_TYPE type) {
        // Needs an open window. The enum value picks the page, 0 to 5 on the first and 6 upwards
        // on the second, and is also the index into rows, so the rows have to stand in enum order.
        auto& pages = *window->GetComponent<AchievementPages>();
        pages.ShowPage(static_cast<int32_t>(type) < 6 ? 0 : 1);
        auto& rows = window->rows;
        return *rows[static_cast<std::size_t>(type)];
    }
    void Fail(int times) {
        // Dispatch reaches the listeners at once, so progress can be checked without a frame in
        // between. Nothing is counted unless the panel exists, since it is the panel that listens
        // here.
        for (int k = 0; k < times; ++k) Signals::Get<ShowFailSignal>().Dispatch("C0_1_caption_0");
    }
    // Levelled achievements with the levels the story's tuning does not decide.
    void UseLevels(const std::string& levels) {
        // TRY_AND_TRY and WIN get the same list of levels. The stream is a temporary that closes
        // at the end of the statement, so each file is complete before the library is pointed at
        // the folder.
        for (const char* name : {"TRY_AND_TRY", "WIN"})
            std::ofstream(content.Path() / (std::string(name) + ".json"))
                << R"({ "type": ")" << name << R"(", "title": ")" << name << R"(", "hasLevel": true, "levels": )"
                << levels << " }";
        // The library will read from the temporary folder alone, so the achievements that keep
        // their real content are copied next to the written ones. copy_file throws when the target
        // exists, so a test can call UseLevels once only.
        for (const char* name : {"SECRET_1", "LUCKY_NUMBER", "UP_ENDING", "BACKDOOR_ENDING"})
            std::filesystem::copy_file(Testing::HeadlessWorld::Resources("achievements") / (std::string(name) + ".json"),
                                       content.Path() / (std::string(name) + ".json"));
        AchievementLibrary::SetRoot(content.Path());
    }

    Testing::TempFolder content;
    AchievementSignals signals;
    AchievementPanel* panel = nullptr;
    SceneObject* successPanel = nullptr;
    Archivement* window = nullptr;
};

// One counter runs through both levels and is not reset by a claim. The second level therefore
// starts at 10 of 30, a third full, and needs 20 more fails rather than 30.
TEST_F(AchievementsTest, FailsCompleteLevelsThatAreClaimedOneAfterTheOther) {
    UseLevels(R"([ { "count": 10, "reward": 100 }, { "count": 30, "reward": 300 } ])");
    Panel();
    Fail(9);
    // 9 of 10 fails give 0.9, and the home dot stays off until the level is complete.
    EXPECT_NEAR(UserProfile::GetAchievementProgress(ARCHIVE_TYPE::TRY_AND_TRY), 0.9f, 1e-6f);
    EXPECT_FALSE(UserProfile::IsAchievementUpdated());
    Fail(1);
    EXPECT_EQ(UserProfile::GetAchievementProgress(ARCHIVE_TYPE::TRY_AND_TRY), 1.0f);
    EXPECT_TRUE(UserProfile::IsAchievementUpdated());  // the home dot
    EXPECT_TRUE(signals.shown.empty());                // a level shows no popup
    EXPECT_FALSE(UserProfile::IsAchiementClaim(ARCHIVE_TYPE::TRY_AND_TRY));

    OpenWindow();
    Row(ARCHIVE_TYPE::TRY_AND_TRY).HandleTap();
    Run(0.6);
    // 5 + 100. The level index counts from zero, so 1 means the second and last level of this
    // list.
    EXPECT_EQ(UserProfile::GetMoney(), 105);
    EXPECT_EQ(UserProfile::GetAchievementLevel(ARCHIVE_TYPE::TRY_AND_TRY), 1);
    EXPECT_NEAR(UserProfile::GetAchievementProgress(ARCHIVE_TYPE::TRY_AND_TRY), 10.0f / 30, 1e-6f);
    EXPECT_EQ(Row(ARCHIVE_TYPE::TRY_AND_TRY).bar->detailInfo->text, "10/30");

    // 10 + 19 = 29 fails, one short of the second level. The claim flag still speaks for the first
    // level, and the 30th fail clears it to make the second reward claimable.
    Fail(19);
    EXPECT_TRUE(UserProfile::IsAchiementClaim(ARCHIVE_TYPE::TRY_AND_TRY));  // still the paid level's flag
    Fail(1);
    EXPECT_FALSE(UserProfile::IsAchiementClaim(ARCHIVE_TYPE::TRY_AND_TRY));
    // The row has been open while the fails came in, so it is redrawn from the profile before the
    // tap.
    Row(ARCHIVE_TYPE::TRY_AND_TRY).RefreshView();
    Row(ARCHIVE_TYPE::TRY_AND_TRY).HandleTap();
    Run(0.6);
    // 105 + 300. With no third level to move to, the index stays at 1 and the claim flag stays
    // set, so the five extra fails and the tap below must leave 405 as it is.
    EXPECT_EQ(UserProfile::GetMoney(), 405);
    // After the last level it stays claimed.
    EXPECT_EQ(UserProfile::GetAchievementLevel(ARCHIVE_TYPE::TRY_AND_TRY), 1);
    EXPECT_TRUE(UserProfile::IsAchiementClaim(ARCHIVE_TYPE::TRY_AND_TRY));
    Fail(5);
    Row(ARCHIVE_TYPE::TRY_AND_TRY).HandleTap();
    Run(0.6);
    EXPECT_EQ(UserProfile::GetMoney(), 405);
}

// Fails counted past a level nobody claimed yet must not skip its reward when the window opens.
TEST_F(AchievementsTest, AnUnclaimedLevelWaitsForItsClaimWhateverTheCount) {
    UseLevels(R"([ { "count": 10, "reward": 100 }, { "count": 30, "reward": 300 } ])");
    Panel();
    // Two fails more than the first level needs.
    Fail(12);
    OpenWindow();
    // Opening the window must not move on to the next level while the reward of 100 is still owed.
    EXPECT_EQ(UserProfile::GetAchievementLevel(ARCHIVE_TYPE::TRY_AND_TRY), 0);
    Row(ARCHIVE_TYPE::TRY_AND_TRY).HandleTap();
    Run(0.6);
    EXPECT_EQ(UserProfile::GetMoney(), 105);
    // The two surplus fails are kept: 12 of 30 gives 0.4.
    EXPECT_NEAR(UserProfile::GetAchievementProgress(ARCHIVE_TYPE::TRY_AND_TRY), 12.0f / 30, 1e-6f);
}

// Claimed, and the counter has passed the next level too (a claim cut short, or new content).
TEST_F(AchievementsTest, AClaimedLevelIsCaughtUpWhenTheRowWakes) {
    UseLevels(R"([ { "count": 10, "reward": 100 }, { "count": 30, "reward": 300 }, { "count": 50, "reward": 500 } ])");
    // Counted straight in the profile, with no panel to turn the count into progress. 35 lies past
    // the levels of 10 and 30 and short of 50, and the next two calls set the first level to
    // complete and paid by hand.
    for (int k = 0; k < 35; ++k) UserProfile::IncrementTotalFailCount();
    UserProfile::SetAchievementProgress(ARCHIVE_TYPE::TRY_AND_TRY, 1);
    UserProfile::SetAchivementClaim(ARCHIVE_TYPE::TRY_AND_TRY, true);
    OpenWindow();
    // Opening the window moves the row up by one level, not two, because the 30 of the second
    // level are reached but its reward is not yet paid.
    EXPECT_EQ(UserProfile::GetAchievementLevel(ARCHIVE_TYPE::TRY_AND_TRY), 1);
    EXPECT_FALSE(UserProfile::IsAchiementClaim(ARCHIVE_TYPE::TRY_AND_TRY));  // level 1 is complete: claimable
    Row(ARCHIVE_TYPE::TRY_AND_TRY).HandleTap();
    Run(0.6);
    // 5 + 300: the first level counts as paid, so its 100 is not given again.
    EXPECT_EQ(UserProfile::GetMoney(), 305);
    EXPECT_EQ(UserProfile::GetAchievementLevel(ARCHIVE_TYPE::TRY_AND_TRY), 2);
    // The claim leads to the third level, where 35 of 50 gives 0.7.
    EXPECT_NEAR(UserProfile::GetAchievementProgress(ARCHIVE_TYPE::TRY_AND_TRY), 35.0f / 50, 1e-6f);
}

TEST_F(AchievementsTest, ASuccessOpensTheSuccessPanelAndCountsAWin) {
    UseLevels(R"([ { "count": 2, "reward": 100 }, { "count": 5, "reward": 300 } ])");
    Panel();
    // The dispatched text has to come back unchanged as the first parameter of the case_finish
    // event.
    Signals::Get<ShowSuccessSignal>().Dispatch("0.2.0.0.1.2.1.0");
    EXPECT_TRUE(successPanel->ActiveSelf());
    EXPECT_EQ(UserProfile::GetTotalSuccessCount(), 1);
    // One win of the two that the first level needs. The second dispatch below fills it to 1.
    EXPECT_NEAR(UserProfile::GetAchievementProgress(ARCHIVE_TYPE::WIN), 0.5f, 1e-6f);
    const auto finish = recorder.Events("case_finish");
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_EQ(std::get<std::string>(finish[0].Parameters[0].Value), "0.2.0.0.1.2.1.0");
    Signals::Get<ShowSuccessSignal>().Dispatch("C0.1");
    EXPECT_EQ(UserProfile::GetAchievementProgress(ARCHIVE_TYPE::WIN), 1.0f);
}

TEST_F(AchievementsTest, TheEarnedPopupSlidesInAndOut) {
    SceneObject& root = Panel().Owner();
    UserProfile::SetArchivement(ARCHIVE_TYPE::SECRET_1);  // the controller would call this for the event
    Panel().ShowUpAchievement(ARCHIVE_TYPE::SECRET_1);
    // The panel's object has no children of its own, so its only child is the popup.
    ASSERT_EQ(root.Children().size(), 1u);
    SceneObject& row = *root.Children().front();
    EXPECT_EQ(row.GetComponent<AchievementItem>()->type, ARCHIVE_TYPE::SECRET_1);
    // No time has passed since the popup was made, so it still stands at the start of its slide.
    EXPECT_NEAR(row.transform.localPosition.y, AchievementPanel::START_POS.y, 1.0f);
    Run(1.0);
    // One second in, the popup is still on its way, above its start and below zero, but has
    // already reached half size.
    EXPECT_GT(row.transform.localPosition.y, AchievementPanel::START_POS.y);
    EXPECT_LT(row.transform.localPosition.y, 0.0f);
    EXPECT_NEAR(row.transform.localScale.x, 0.5f, 0.02f);
    Run(1.25);
    // By 2.25 s the slide has ended on the exact central position, so equality is asked for
    // instead of a tolerance.
    EXPECT_EQ(row.transform.localPosition, AchievementPanel::CENTRAL_POS);
    EXPECT_EQ(row.GetComponent<AchievementItem>()->title->text, "Days Gone By");
    Run(2.4);
    // At 4.65 s the popup is gone or marked as destroyed. An object marked this way can stay in
    // the child list until the next frame, which is why both states pass here.
    EXPECT_TRUE(root.Children().empty() || root.Children().front()->IsDestroyed());
    Frame();
    EXPECT_TRUE(root.Children().empty());
}

// Unlike the sliding popup, an ending stands at the central position from the start and only its
// scale grows. The second visit checks that an ending already earned is announced and shown again.
TEST_F(AchievementsTest, AnEndingPopupGrowsInTheMiddleEveryTime) {
    SceneObject& root = Panel().Owner();
    for (int visit = 0; visit < 2; ++visit) {
        UserProfile::SetArchivement(ARCHIVE_TYPE::UP_ENDING);
        // SetArchivement sends the event during the call, so the list holds one entry on the first
        // visit and two on the second.
        ASSERT_EQ(signals.shown.size(), static_cast<std::size_t>(visit + 1));
        Panel().ShowUpAchievement(ARCHIVE_TYPE::UP_ENDING);
        SceneObject& row = *root.Children().back();
        EXPECT_EQ(row.transform.localPosition, AchievementPanel::CENTRAL_POS);
        Run(0.5);
        EXPECT_NEAR(row.transform.localScale.x, 0.5f, 0.02f);
        Run(3.6);
        // 4.1 s after it appeared the popup must be gone, or the next visit would find two
        // children.
        EXPECT_TRUE(root.Children().empty());
    }
    EXPECT_TRUE(recorder.Events("achievement").empty());  // endings are never logged
}

TEST_F(AchievementsTest, AnUnknownTypeUsesTheFirstPopup) {
    SceneObject& root = Panel().Owner();
    // A type with no popup of its own still gives one popup, which carries BACKDOOR_ENDING.
    Panel().ShowUpAchievement(static_cast<ARCHIVE_TYPE>(42));
    ASSERT_EQ(root.Children().size(), 1u);
    EXPECT_EQ(root.Children().front()->GetComponent<AchievementItem>()->type, ARCHIVE_TYPE::BACKDOOR_ENDING);
}

TEST_F(AchievementsTest, TheWindowShowsTheCountsAndClearsTheHomeDot) {
    // The two counters get different values, 1 and 7, so that swapped texts would fail. The dot is
    // switched on by hand to show that opening the window turns it off.
    UserProfile::IncrementTotalUniqueFail();
    for (int k = 0; k < 7; ++k) UserProfile::IncrementTotalFailCount();
    UserProfile::SetAchievementUpdated(true);
    Archivement& window = OpenWindow();
    EXPECT_EQ(window.uniqueFail->text, "Unique: 1");
    EXPECT_EQ(window.totalFail->text, "Fail Count: 7");
    EXPECT_FALSE(UserProfile::IsAchievementUpdated());
}

TEST_F(AchievementsTest, ARowDrawsItsProgressClaimAndLogo) {
    struct Case {
        float progress;
        bool claimed;
        bool bar, amount;
        float fill;
        Engine::Color logo;
    };
    // The bar is visible only between the first progress and the claim, and the amount only while
    // a reward waits. The logo follows the progress alone, so it keeps its earned colour after the
    // claim.
    const Case cases[] = {
        {0, false, false, false, 0, AchievementItem::NOT_GOT_LOGO},
        {0.25f, false, true, false, 0.25f, AchievementItem::NOT_GOT_LOGO},
        {1, false, true, true, 1, AchievementItem::GOT_LOGO},
        {1, true, false, false, 0, AchievementItem::GOT_LOGO},
    };
    OpenWindow();
    for (const Case& c : cases) {
        // Ten is added for a claimed row, so the last two cases, both with progress 1, are traced
        // as 1 and 11.
        SCOPED_TRACE(c.progress + (c.claimed ? 10 : 0));
        // The window stays open through all cases, so each one starts from an empty store and has
        // the row redrawn after its values are set.
        store.DeleteAll();
        UserProfile::SetAchievementProgress(ARCHIVE_TYPE::SECRET_2, c.progress);
        UserProfile::SetAchivementClaim(ARCHIVE_TYPE::SECRET_2, c.claimed);
        AchievementItem& row = Row(ARCHIVE_TYPE::SECRET_2);
        row.RefreshView();
        EXPECT_EQ(row.logoImage->color, c.logo);
        AchievementBar& bar = *row.bar;
        EXPECT_EQ(bar.Owner().ActiveSelf(), c.bar);
        if (!c.bar) continue;
        // The fill is the horizontal scale of the progress object: a quarter of the progress gives
        // 0.25.
        EXPECT_FLOAT_EQ(bar.progressObj->transform.localScale.x, c.fill);
        EXPECT_EQ(bar.amountText->Owner().ActiveSelf(), c.amount);
        if (c.amount) EXPECT_EQ(bar.amountText->text, "+10000");
        EXPECT_FALSE(bar.detailInfo->Owner().ActiveSelf());
    }
}

TEST_F(AchievementsTest, AClaimTappedTwicePaysOnce) {
    UserProfile::SetArchivement(ARCHIVE_TYPE::SECRET_1);
    OpenWindow();
    AchievementItem& row = Row(ARCHIVE_TYPE::SECRET_1);
    // Both ways into a claim are tried, the bar twice and the row once, all before the payment
    // lands. Only the first may send coins.
    row.bar->Claim();
    row.bar->Claim();
    row.HandleTap();
    EXPECT_EQ(signals.coins, std::vector<int32_t>{AchievementItem::CLAIM_COINS});
    EXPECT_EQ(UserProfile::GetMoney(), 5);  // paid after the coins took off
    Run(0.6);
    EXPECT_EQ(UserProfile::GetMoney(), 10005);
    EXPECT_TRUE(UserProfile::IsAchiementClaim(ARCHIVE_TYPE::SECRET_1));
    row.HandleTap();  // claimed now: opens the hints instead
    Run(0.6);
    EXPECT_EQ(UserProfile::GetMoney(), 10005);
    const auto economy = recorder.Events("economy");
    ASSERT_EQ(economy.size(), 1u);
    // The third parameter of the economy event holds the amount, logged once for the three
    // attempts.
    EXPECT_EQ(std::get<int64_t>(economy[0].Parameters[2].Value), 10000);
}

TEST_F(AchievementsTest, ClosingTheWindowDuringAClaimStillPays) {
    UserProfile::SetArchivement(ARCHIVE_TYPE::SECRET_1);
    Archivement& window = OpenWindow();
    Row(ARCHIVE_TYPE::SECRET_1).HandleTap();
    // Closed before the payment is due, so the money and the claim flag must not depend on the row
    // or its window staying alive.
    window.Close();
    Run(1.0);
    EXPECT_EQ(Navigator::PopupCount(), 0u);
    EXPECT_EQ(UserProfile::GetMoney(), 10005);
    EXPECT_TRUE(UserProfile::IsAchiementClaim(ARCHIVE_TYPE::SECRET_1));
}

TEST_F(AchievementsTest, AnUnfinishedRowOpensItsHintsAndRowsWaitUntilTheyClose) {
    Archivement& window = OpenWindow();
    Row(ARCHIVE_TYPE::LUCKY_NUMBER).HandleTap();
    EXPECT_TRUE(window.hintPanel->ActiveSelf());
    // The flag and the active type are static and shared by all rows. While the flag is set a tap
    // on any row is ignored, so CloseHint has to clear it for the rows to work again.
    EXPECT_TRUE(Archivement::isHintOpen);
    EXPECT_EQ(Archivement::ActiveAchievementItem, ARCHIVE_TYPE::LUCKY_NUMBER);
    HintPanel& hints = *window.hintPanel->GetComponent<HintPanel>();
    EXPECT_EQ(hints.title->text, "Lucky Numbers");
    EXPECT_EQ(hints.listToCleaned.size(), 1u);  // the logo row only
    EXPECT_TRUE(hints.videoButtonObject->ActiveSelf());

    UserProfile::SetArchivement(ARCHIVE_TYPE::SECRET_1);
    Row(ARCHIVE_TYPE::SECRET_1).HandleTap();  // ignored while the hints are open
    Run(0.6);
    EXPECT_EQ(UserProfile::GetMoney(), 5);
    window.CloseHint();
    EXPECT_FALSE(window.hintPanel->ActiveSelf());
    EXPECT_FALSE(Archivement::isHintOpen);
}

TEST_F(AchievementsTest, EachRewardedHintShowsOneMoreUntilAllAreShown) {
    Archivement& window = OpenWindow();
    Row(ARCHIVE_TYPE::LUCKY_NUMBER).HandleTap();
    HintPanel& hints = *window.hintPanel->GetComponent<HintPanel>();
    // The logo row is in the list as well, so n hints make n + 1 entries: 2 after the first call
    // and 5 after the fourth, when the video button goes away.
    for (int shown = 1; shown <= 4; ++shown) {
        hints.HandleHint();
        Frame();
        EXPECT_EQ(hints.listToCleaned.size(), static_cast<std::size_t>(shown + 1));
        EXPECT_EQ(UserProfile::GetAchievementCurHints(ARCHIVE_TYPE::LUCKY_NUMBER), shown);
    }
    EXPECT_FALSE(hints.videoButtonObject->ActiveSelf());
    EXPECT_EQ(window.hintPanel->Find("Window")->Children().size(), 2u + 5u);  // top, bottom, rows
}

TEST_F(AchievementsTest, OpeningAndClosingLeavesNoListenerOrObjectBehind) {
    // Taken before anything is opened. Three rounds follow, so a listener or object left behind by
    // each opening would add up and show.
    const int32_t hints = Signals::Get<OpenHintWindow>().ListenerCount();
    const int32_t fails = Signals::Get<ShowFailSignal>().ListenerCount();
    const std::size_t objects = world().ObjectCount();
    for (int k = 0; k < 3; ++k) {
        Archivement& window = OpenWindow();
        Row(ARCHIVE_TYPE::WIN).HandleTap();
        window.Close();
        Frame();
    }
    EXPECT_EQ(Signals::Get<OpenHintWindow>().ListenerCount(), hints);
    EXPECT_EQ(world().ObjectCount(), objects);
    // Created only after the object count was compared, because the panel brings objects of its
    // own.
    Panel();
    EXPECT_EQ(Signals::Get<ShowFailSignal>().ListenerCount(), fails + 1);
    Engine::Destroy(&Panel().Owner());
    // Destroy takes effect by the end of a frame, so the listeners are counted after one has
    // passed.
    Frame();
    EXPECT_EQ(Signals::Get<ShowFailSignal>().ListenerCount(), fails);
    EXPECT_FALSE(log.Contains(Engine::LogType::Warning, {})) << log.Dump();
}

}  // namespace
}  // namespace Vorlund::Brackwater
