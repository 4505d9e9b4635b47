/*
 * Drives a PigBox through the real home window and checks its counter text, bar, full mark and
 * payout against the stored profile. Two boxes take part: a free-standing one that turns fails
 * into the stored count, and the one on home that shows the count and is claimed. A test sets the
 * count or adds fails, opens home, lets simulated time pass and compares. `box` is set only by
 * OpenHome, so the helpers that read the display must be called after it.
 */
#include "game/economy/PigBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/visual/Text.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "framework/types/MoneyFlyingInfo.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"
#include "tests/game/economy/EconomyFixture.h"

namespace Vorlund::Brackwater {
namespace {

using Stick::Signals;

class PigBoxTest : public EconomyFixture {
protected:
    // The listener is registered by address, so the destructor removes the same pair; otherwise a
    // later dispatch would reach a dead fixture.
    PigBoxTest() { Signals::Get<MoneyFlyingEvent>().AddListener(this, &PigBoxTest::OnBurst); }
    ~PigBoxTest() override { Signals::Get<MoneyFlyingEvent>().RemoveListener(this, &PigBoxTest::OnBurst); }

    // The box on home, as the player sees it.
    PigBox& OpenHome() {
        Stick::Navigator::CloseCurrentWindow();
        Stick::Navigator::OpenWindow(Config::HOME_CASE);
        Frame();
        // A root of the same name that is already destroyed is passed over, so `box` points into
        // the window just opened and not the one just closed.
        for (const auto& root : world().Roots())
            if (root->name == Config::HOME_CASE && !root->IsDestroyed())
                return *(box = root->Find("Canvas/PigBox")->GetComponent<PigBox>());
        throw std::runtime_error("no home");
    }
    // The box that lives through play and counts the fails.
    PigBox& Counter() {
        auto* counter = world().CreateObject("PigCounter")->AddComponent<PigBox>();
        Frame();
        return *counter;
    }
    void Fail(int times) {
        for (int i = 0; i < times; ++i) UserProfile::IncrementTotalFailCount();
        Run(PigBox::FILL_TIME + 0.1);
    }
    std::string Count() { return box->failText->text; }
    float Bar() { return box->progress->transform.localScale.x; }
    bool Full() { return box->notify->ActiveSelf(); }
    void OnBurst(const std::shared_ptr<const MoneyFlyingInfo>& info) { bursts.push_back(*info); }

    PigBox* box = nullptr;
    std::vector<MoneyFlyingInfo> bursts;
};

TEST_F(PigBoxTest, EveryFailFillsTheBoxUpToTen) {
    Counter();
    OpenHome();
    EXPECT_EQ(box->targetText->text, "29k");
    struct Step {
        int fails;  // in total
        const char* count;
        float bar;
        bool full;
    };
    // Step totals are cumulative, so each round adds only the difference: going from 1 to 9 adds
    // 8. The bar grows by 30 a fail, 9 giving 270, and the eleventh fail leaves both 10/10 and 300
    // as they were.
    int done = 0;
    for (const Step& s : {Step{0, "0/10", 0, false}, Step{1, "1/10", 30, false}, Step{9, "9/10", 270, false},
                          Step{10, "10/10", 300, true}, Step{11, "10/10", 300, true}}) {
        SCOPED_TRACE(s.fails);
        Fail(s.fails - done);
        done = s.fails;
        OpenHome();  // home shows what was collected while it was closed
        Run(PigBox::FILL_TIME + 0.1);
        EXPECT_EQ(UserProfile::GetPigFail(), s.fails > 10 ? 10 : s.fails);
        EXPECT_EQ(Count(), s.count);
        EXPECT_FLOAT_EQ(Bar(), s.bar);
        EXPECT_EQ(Full(), s.full);
    }
}

TEST_F(PigBoxTest, AFailIsCountedOnceWhileHomesBoxAlsoShows) {
    OpenHome();
    Fail(1);  // home's box only shows and breaks: counting is the counter's job
    EXPECT_EQ(UserProfile::GetPigFail(), 0);
    Counter();
    Fail(1);
    EXPECT_EQ(UserProfile::GetPigFail(), 1);
}

TEST_F(PigBoxTest, AFullBoxBreaksForItsPrizeAndStartsAgain) {
    UserProfile::SetPigFail(9);
    OpenHome();
    const int32_t money = UserProfile::GetMoney();
    box->Claim();  // not full yet
    Run(1.5);
    EXPECT_EQ(UserProfile::GetPigFail(), 9);
    EXPECT_TRUE(bursts.empty());

    UserProfile::SetPigFail(10);
    box->UpdateFailUI();
    box->Claim();
    box->Claim();  // a second tap while it pays
    EXPECT_EQ(UserProfile::GetPigFail(), 0);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].SpawnCount, PigBox::BURST_COINS);
    EXPECT_EQ(bursts[0].MovingStyle, MOVING_STYLE::DOUBLE);
    // The count drops at once but the money waits: 0.1 before PAYOUT_DELAY the balance is
    // unchanged, and 0.2 later, just past the delay, it has grown by PRIZE.
    Run(PigBox::PAYOUT_DELAY - 0.1);
    EXPECT_EQ(UserProfile::GetMoney(), money);
    Run(0.2);
    EXPECT_EQ(UserProfile::GetMoney(), money + PigBox::PRIZE);
    EXPECT_EQ(Count(), "0/10");
    EXPECT_FALSE(Full());
    const auto economy = recorder.Events("economy");
    ASSERT_EQ(economy.size(), 1u);
    EXPECT_EQ(std::get<int64_t>(economy[0].Parameters[1].Value), static_cast<int64_t>(Analytics::MONEY_TYPE::EARN_PIG));
    EXPECT_EQ(std::get<int64_t>(economy[0].Parameters[2].Value), PigBox::PRIZE);
}

TEST_F(PigBoxTest, LeavingHomeDuringThePayoutStillPaysOnce) {
    UserProfile::SetPigFail(10);
    OpenHome();
    const int32_t money = UserProfile::GetMoney();
    box->Claim();
    // The window closes while the prize is pending, so the payment must not depend on home staying
    // open.
    Stick::Navigator::CloseCurrentWindow();
    Run(PigBox::PAYOUT_DELAY + 0.5);
    EXPECT_EQ(UserProfile::GetMoney(), money + PigBox::PRIZE);
    EXPECT_EQ(recorder.Events("economy").size(), 1u);
}

TEST_F(PigBoxTest, AResetOfAllDataShowsAnEmptyBox) {
    UserProfile::SetPigFail(6);
    OpenHome();
    Run(PigBox::FILL_TIME + 0.1);
    EXPECT_EQ(Count(), "6/10");
    // Nothing calls UpdateFailUI after the reset, so the open box has to follow the change by
    // itself.
    UserProfile::ResetAllData();
    Run(PigBox::FILL_TIME + 0.1);
    EXPECT_EQ(Count(), "0/10");
    EXPECT_FLOAT_EQ(Bar(), 0);
}

TEST_F(PigBoxTest, ACountBeyondTheLimitInADamagedStoreShowsAFullBoxThatBreaks) {
    // The store keeps 37, but the display is held at 10/10, and one claim clears the whole count
    // instead of leaving 27.
    UserProfile::SetPigFail(37);
    OpenHome();
    Run(PigBox::FILL_TIME + 0.1);
    EXPECT_EQ(Count(), "10/10");
    EXPECT_TRUE(Full());
    box->Claim();
    EXPECT_EQ(UserProfile::GetPigFail(), 0);
}

}  // namespace
}  // namespace Vorlund::Brackwater
