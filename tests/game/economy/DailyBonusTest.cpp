/*
 * Checks the five steps of the daily bonus: when a step is due, what it pays, and how manager,
 * popup and profile work together in a claim. A test writes the last claim into the profile and
 * sets the clock, then either asks a bare manager for its offer or starts one on a screen, which
 * opens the popup. A claim is recorded in the profile at once. Money steps close the popup and pay
 * after the coins have flown, while the other steps give their gift at once and show its picture
 * for a while before the popup closes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/visual/Image.h"
#include "engine/visual/Text.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/economy/DailyBonusItem.h"
#include "game/economy/DailyBonusManager.h"
#include "game/economy/DailyBonusPanel.h"
#include "game/economy/RewardController.h"
#include "game/profile/LocalDateTime.h"
#include "game/profile/UserProfile.h"
#include "tests/game/economy/EconomyFixture.h"

namespace Vorlund::Brackwater {
namespace {

using Engine::SceneObject;
using Stick::Navigator;
using Stick::Signals;

// "2026-01-02 08:00:00" on the local wall clock.
LocalDateTime At(const std::string& when) {
    // All six numbers have to be present in this order, since each is read into its own field.
    LocalDateTime::Fields f;
    std::sscanf(when.c_str(), "%d-%d-%d %d:%d:%d", &f.year, &f.month, &f.day, &f.hour, &f.minute, &f.second);
    return LocalDateTime::FromFields(f);
}

class DailyBonusTest : public EconomyFixture {
protected:
    DailyBonusTest() {
        // The navigator is static, so popups from an earlier test are cleared before this one
        // counts its own.
        Navigator::Reset();
        Signals::Get<MoneyFlyingEvent>().AddListener(this, &DailyBonusTest::Coins);
    }
    ~DailyBonusTest() override { Signals::Get<MoneyFlyingEvent>().RemoveListener(this, &DailyBonusTest::Coins); }

    // The clock takes Seconds() while the profile keeps StoredSeconds(). The two are separate
    // forms of the same moment and must not be mixed up.
    void SetClock(const std::string& when) { headless->clock().Set(At(when).Seconds()); }
    // A profile past its first check whose last claim was `step` at `when` (none for step 0).
    void Claimed(int32_t step, const std::string& when) {
        // Without this the manager would take the start for the very first one and offer nothing,
        // whatever the step and time.
        UserProfile::SetFirstTimeCheckDailyBonusIsOver();
        UserProfile::SetLastRewardedDayNum(step);
        UserProfile::SetLastTimeCheckDailyBonus(At(when).StoredSeconds());
    }
    // A manager starting on a screen, as on home; one frame on, the popup knows its day.
    DailyBonusManager& StartManager() {
        // The pointer follows the newest screen, so a test that starts a second manager destroys
        // the first screen before it.
        screen = world().CreateObject("Screen");
        auto* manager = screen->AddComponent<DailyBonusManager>();
        Frames(2);
        return *manager;
    }
    void Frames(int n) { headless->Frames(n); }
    // Null while no popup is open. Panel() and Tiles() use the result unchecked, so a test that is
    // not sure of the popup asserts it first.
    SceneObject* Popup() { return world().Find(DailyBonusManager::DAILY_BONUS_PANEL_NAME); }
    DailyBonusPanel& Panel() { return *Popup()->GetComponent<DailyBonusPanel>(); }
    // Highlighted, claimed: the state of each day's tile.
    std::vector<std::string> Tiles() {
        // A tile gives "today", "claimed" or an empty text. An added "!" marks a tile whose normal
        // and highlighted frames are both shown or both hidden, so a broken tile fails any
        // comparison with the expected states.
        std::vector<std::string> states;
        for (DailyBonusItem* tile : Popup()->GetComponentsInChildren<DailyBonusItem>(true))
            states.push_back(std::string(tile->highlightFrame->Owner().ActiveSelf() ? "today" : "") +
                             (tile->claimedMark->Owner().ActiveSelf() ? "claimed" : "") +
                             (tile->normalFrame->Owner().ActiveSelf() == tile->highlightFrame->Owner().ActiveSelf()
                                  ? "!"
                                  : ""));
        return states;
    }
    std::optional<int32_t> DayLogged() const {
        const auto events = recorder.Events("daily_bonus");
        // A value comes back only for exactly one logged event, so a missing or doubled event
        // fails the comparison with the step.
        if (events.size() != 1) return std::nullopt;
        return static_cast<int32_t>(std::get<int64_t>(events[0].Parameters[0].Value));
    }

    void Coins(const std::shared_ptr<const MoneyFlyingInfo>& info) { coins.push_back(info); }
    // Whole requests are kept, because the tests look at the moving style as well as the number of
    // coins.
    std::vector<std::shared_ptr<const MoneyFlyingInfo>> coins;
    SceneObject* screen = nullptr;
};

// When a step is due: the last claim, the clock now, and the step offered.
TEST_F(DailyBonusTest, AStepIsDueFromEightOClockOfTheDayAfterTheLastClaim) {
    struct Case {
        const char* what;
        int32_t lastStep;
        const char* lastClaim;
        const char* now;
        int32_t offered;  // REWARD_DAY_NUM_UNKNOWN: nothing
    };
    constexpr int32_t NONE = DailyBonusManager::REWARD_DAY_NUM_UNKNOWN;
    // The day turns at eight, not at midnight. A claim at 00:30 still belongs to the day before,
    // so the next step is due at 08:00 that same morning, while a claim at 08:00 blocks the rest
    // of the day. The first step needs no turn of the day, only a clock at eight or later. Skipped
    // days are not made up for, and a clock set back before the last claim offers nothing.
    const Case cases[] = {
        {"first step, same day as the install, before eight", 0, "2026-01-01 07:00:00", "2026-01-01 07:59:59", NONE},
        {"first step, same day as the install, at eight", 0, "2026-01-01 07:00:00", "2026-01-01 08:00:00", 1},
        {"first step needs no new day", 0, "2026-01-01 21:00:00", "2026-01-01 21:05:00", 1},
        {"claimed at 23:59, next morning 07:59", 2, "2026-01-01 23:59:00", "2026-01-02 07:59:59", NONE},
        {"claimed at 23:59, next morning 08:00", 2, "2026-01-01 23:59:00", "2026-01-02 08:00:00", 3},
        {"claimed later the same day", 2, "2026-01-02 08:00:00", "2026-01-02 23:59:59", NONE},
        {"claimed after midnight before eight", 1, "2026-01-02 00:30:00", "2026-01-02 08:00:00", 2},
        {"claimed one second before eight", 1, "2026-01-02 07:59:59", "2026-01-02 08:00:00", 2},
        {"across the year's end", 3, "2026-12-31 22:00:00", "2027-01-01 08:00:00", 4},
        {"a week skipped gives only the next step", 2, "2026-01-01 10:00:00", "2026-01-09 10:00:00", 3},
        {"clock set back before the claim", 3, "2026-01-05 10:00:00", "2026-01-03 10:00:00", NONE},
        {"clock set back to the claim's own day", 3, "2026-01-05 10:00:00", "2026-01-05 09:00:00", NONE},
        {"after the fifth step", 5, "2026-01-01 10:00:00", "2026-02-01 10:00:00", NONE},
        {"fifth step without the spending", 4, "2026-01-01 10:00:00", "2026-01-02 10:00:00", NONE},
    };
    for (const Case& c : cases) {
        Claimed(c.lastStep, c.lastClaim);
        SetClock(c.now);
        // Built without a screen, so only its decision is tested and no popup opens. A new one for
        // each case keeps an earlier step number from passing as a result.
        DailyBonusManager manager;
        // Asked before currentRewardNum is read, since this call works out the step.
        EXPECT_EQ(manager.IsDailyBonusAvailable(), c.offered != NONE) << c.what;
        EXPECT_EQ(manager.currentRewardNum, c.offered) << c.what;
    }
}

TEST_F(DailyBonusTest, TheFifthStepWaitsForItemSpendingOfTheThreshold) {
    Claimed(4, "2026-01-01 10:00:00");
    SetClock("2026-01-02 10:00:00");
    // One short of the threshold, so the single unit added below decides. The same manager is
    // asked twice, which shows that the spending is read afresh on each call.
    UserProfile::AddBoughtItemMoney(DailyBonusManager::BOUGHT_ITEM_MONEY_THRESHOLD - 1);
    DailyBonusManager manager;
    EXPECT_FALSE(manager.IsDailyBonusAvailable());
    UserProfile::AddBoughtItemMoney(1);
    EXPECT_TRUE(manager.IsDailyBonusAvailable());
    EXPECT_EQ(manager.currentRewardNum, 5);
}

TEST_F(DailyBonusTest, TheFirstStartOffersNothingAndListensForNothing) {
    // Past eight o'clock, so the hour is not what holds the bonus back. The first start only marks
    // the check as done and opens no popup.
    SetClock("2026-01-01 12:00:00");
    const int32_t listeners = Signals::Get<ClaimDailyBonusSignal>().ListenerCount();
    StartManager();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Signals::Get<ClaimDailyBonusSignal>().ListenerCount(), listeners);
    EXPECT_FALSE(UserProfile::IsFirstTimeCheckDailyBonus());
    // The first step needs no new day, so a second start at the same time already offers it.
    Engine::Destroy(screen);
    StartManager();  // the next start, the same day
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"today", "", "", "", ""}));
}

// Each step's gift, from the claim button of the popup.
TEST_F(DailyBonusTest, ClaimingPaysTheStepRecordsItAndClosesThePopup) {
    struct Case {
        int32_t step;
        int32_t money;   // after the coins landed
        int32_t spins;   // 48 held before
        bool allItems;
        int32_t coins;   // coins requested
        const char* prize;  // the highlighted picture; none for money, which closes at once
    };
    // The profile starts at 5 money and 48 spins. Step 1 adds 10 spins to make 58, step 4 adds 100
    // to make 148, and step 2 adds 150000 to make 150005.
    const Case cases[] = {
        {1, 5, 58, false, 0, "bonus/spins-few"},
        {2, 150005, 48, false, 6, nullptr},
        {3, 300005, 48, false, 6, nullptr},
        {4, 5, 148, false, 0, "bonus/spins-many"},
        {5, 5, 48, true, 0, "bonus/unlock-all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // All cases share one fixture, so the store, the recorded events and the coin requests of
        // the case before are cleared first.
        store.DeleteAll();
        recorder.Clear();
        coins.clear();
        UserProfile::SetMoney(5, false);
        UserProfile::SetSpin(48);
        // Only the fifth step asks for this spending, but setting it every time shows that it does
        // not change the others.
        UserProfile::AddBoughtItemMoney(DailyBonusManager::BOUGHT_ITEM_MONEY_THRESHOLD);
        Claimed(c.step - 1, "2026-01-01 10:00:00");
        SetClock("2026-01-02 09:30:00");
        StartManager();
        ASSERT_NE(Popup(), nullptr);
        // Days before the step are claimed, the step itself is today and later days are empty: for
        // step 3, claimed, claimed, today and two empty texts.
        std::vector<std::string> tiles(5, "");
        for (int32_t day = 1; day < c.step; ++day) tiles[static_cast<std::size_t>(day - 1)] = "claimed";
        tiles[static_cast<std::size_t>(c.step - 1)] = "today";
        EXPECT_EQ(Tiles(), tiles);

        Panel().Claim();
        // No frame has run since the claim, so the step, its time, the event and the gifts other
        // than money must be in place when Claim returns.
        EXPECT_EQ(UserProfile::GetLastRewardedDayNum(), c.step);
        EXPECT_EQ(UserProfile::GetLastTimeCheckDailyBonus(), At("2026-01-02 09:30:00").StoredSeconds());
        EXPECT_EQ(DayLogged(), c.step);
        EXPECT_EQ(UserProfile::GetSpin(), c.spins);
        EXPECT_EQ(UserProfile::IsUnlockAllItems(), c.allItems);
        ASSERT_EQ(coins.size(), c.coins > 0 ? 1u : 0u);
        if (c.prize) {
            ASSERT_NE(Popup(), nullptr);
            // The box with the tiles is hidden, but the panel itself stays open to hold the prize.
            EXPECT_FALSE(Panel().popup->ActiveSelf());
            auto* prize = Panel().rewardContainer->GetComponentInChildren<RewardController>();
            ASSERT_NE(prize, nullptr);
            EXPECT_EQ(prize->item->sprite, c.prize);
            Frames(60);
            EXPECT_NE(prize->background->transform().localEulerAngles.z, 0.0f);  // the glow turns
            // The popup closes by itself once the highlight time has run out.
            headless->Run(DailyBonusPanel::HIGHLIGHT_DAILY_BONUS_REWARD_IN_SECONDS);
        } else {
            EXPECT_EQ(coins[0]->SpawnCount, c.coins);
            EXPECT_EQ(coins[0]->MovingStyle, MOVING_STYLE::DOUBLE);
            EXPECT_EQ(UserProfile::GetMoney(), 5);  // the coins fly first
            const auto economy = recorder.Events("economy");
            ASSERT_EQ(economy.size(), 1u);
            // The amount is logged with the claim, ahead of the payment: 150000 for step 2,
            // although the balance still reads 5.
            EXPECT_EQ(std::get<int64_t>(economy[0].Parameters[2].Value), c.money - 5);
            Frame();
            headless->Run(DailyBonusManager::MONEY_DELAY);
        }
        Frame();
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_EQ(Navigator::PopupCount(), 0u);
        EXPECT_EQ(UserProfile::GetMoney(), c.money);
        // The old manager has to stop listening before the next case starts, or one claim would
        // reach two managers.
        Engine::Destroy(screen);
        Frame();
    }
}

TEST_F(DailyBonusTest, AClaimTappedTwicePaysOnce) {
    Claimed(3, "2026-01-01 10:00:00");
    SetClock("2026-01-02 09:00:00");
    UserProfile::SetSpin(0);
    StartManager();
    Panel().Claim();
    Panel().Claim();
    // Sent past the panel, so the manager itself has to refuse a repeated claim and not just the
    // button. Step 4 gives 100 spins, and a second payment would show as 200.
    Signals::Get<ClaimDailyBonusSignal>().Dispatch();
    EXPECT_EQ(UserProfile::GetSpin(), 100);
    EXPECT_EQ(recorder.Events("daily_bonus").size(), 1u);
}

TEST_F(DailyBonusTest, LeavingTheScreenWhileTheCoinsFlyStillPaysTheMoney) {
    Claimed(1, "2026-01-01 10:00:00");
    SetClock("2026-01-02 09:00:00");
    UserProfile::SetMoney(5, false);
    StartManager();
    Panel().Claim();
    // The 150000 of step 2 are still on their way here. Destroying the manager pays them at once,
    // so they are in the balance one frame later.
    Engine::Destroy(screen);  // the player taps play at once
    Frame();
    EXPECT_EQ(UserProfile::GetMoney(), 150005);
    // Time for the delayed payment to pass, which must not pay the same money again.
    headless->Run(2);
    EXPECT_EQ(UserProfile::GetMoney(), 150005);
}

TEST_F(DailyBonusTest, AManagerGoneLeavesNoListenerBehind) {
    const int32_t claims = Signals::Get<ClaimDailyBonusSignal>().ListenerCount();
    const int32_t inits = Signals::Get<InitDailyBonusPanelSignal>().ListenerCount();
    // Installed at seven and started at nine, so the first step is offered and the manager listens
    // for its claim.
    Claimed(0, "2026-01-01 07:00:00");
    SetClock("2026-01-01 09:00:00");
    StartManager();
    EXPECT_EQ(Signals::Get<ClaimDailyBonusSignal>().ListenerCount(), claims + 1);
    Panel().Claim();
    // Long enough for the prize of step 1 to be shown and the popup to close before the screen
    // goes.
    headless->Run(3);
    Engine::Destroy(screen);
    Frame();
    EXPECT_EQ(Signals::Get<ClaimDailyBonusSignal>().ListenerCount(), claims);
    // The popup's own signal is back at its old count too, as nothing of the panel may outlive it.
    EXPECT_EQ(Signals::Get<InitDailyBonusPanelSignal>().ListenerCount(), inits);
    EXPECT_FALSE(log.Contains(Engine::LogType::Warning, {})) << log.Dump();
}

}  // namespace
}  // namespace Vorlund::Brackwater
