/*
 * Plays the slot machine popup from bet to payout in simulated time. A spin starts from the lever,
 * announces its drawn result through StartRotating, lands reel by reel and reports through
 * FinishRotating; SlotDesk records both and answers the second with the signal that frees the
 * machine for another spin. Results carry five numbers: three reel symbols, then money, then
 * spins. Tests that need a certain outcome either seed the random generator after opening the
 * window or switch on the flag that forces three spin symbols.
 */
#include "game/economy/SlotMachineControl.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/visual/Text.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "framework/types/SlotProperty.h"
#include "game/economy/HintTextCom.h"
#include "game/economy/ReelDrum.h"
#include "game/economy/Row.h"
#include "game/economy/SlotBack.h"
#include "game/economy/SlotRandom.h"
#include "game/profile/UserProfile.h"
#include "game/profile/Util.h"
#include "services/ads/IronSourceAdManager.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/support/ScriptedAdService.h"

namespace Vorlund::Brackwater {
namespace {

using Stick::Signals;

// Seeds whose first draw is a chest (seed 9) and three bags (seed 21).
constexpr std::uint32_t CHEST_SEED = 9;
constexpr std::uint32_t BAG3_SEED = 21;

// Test names from the cases' labels.
constexpr auto LABEL_NAME = [](const auto& info) {
    // Test names may hold only letters, digits and underscores, so "two spins at bet 2" becomes
    // "two_spins_at_bet_2". Labels within one suite must still differ after this replacement.
    std::string name = info.param.label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
};

// Stands in for the root controller: keeps what each spin reports and unblocks the machine.
struct SlotDesk {
    SlotDesk() {
        Signals::Get<StartRotating>().AddListener(this, &SlotDesk::Started);
        Signals::Get<FinishRotating>().AddListener(this, &SlotDesk::Finished);
        Signals::Get<LogAdPlace>().AddListener(this, &SlotDesk::AdPlace);
    }
    ~SlotDesk() {
        Signals::Get<StartRotating>().RemoveListener(this, &SlotDesk::Started);
        Signals::Get<FinishRotating>().RemoveListener(this, &SlotDesk::Finished);
        Signals::Get<LogAdPlace>().RemoveListener(this, &SlotDesk::AdPlace);
    }
    // The signals hold this object's address, so a copy would never be registered, yet its
    // destructor would still try to remove itself.
    SlotDesk(const SlotDesk&) = delete;
    SlotDesk& operator=(const SlotDesk&) = delete;
    void Started(const std::vector<int32_t>& result) { drawn.push_back(result); }
    void Finished(const std::vector<int32_t>& result) {
        finished.push_back(result);
        // The answer is sent from inside the finish report, after the result is stored. Automatic
        // play, where one spin follows another, relies on it.
        Signals::Get<UnblockSlotMachine>().Dispatch();
    }
    void AdPlace(Analytics::AD_PLACE place) { adPlaces.push_back(place); }
    std::vector<std::vector<int32_t>> drawn, finished;
    std::vector<Analytics::AD_PLACE> adPlaces;
};

class SlotMachineTest : public EconomyFixture {
protected:
    SlotMachineTest() {
        Config::InitSlot();
        SlotRandom::Init();
        UserProfile::SetFinishTutorialNew(true);
    }
    // The flag is static and outlives the test, so it is cleared here for the tests that set it;
    // otherwise later tests would draw forced results.
    ~SlotMachineTest() override { Config::IS_ALWAYS_ITEM_REWARD = false; }

    SlotMachineControl& Open(std::shared_ptr<Stick::VorProperty> properties = nullptr) {
        Stick::Navigator::OpenPopup("Slot", std::move(properties));
        // The popup is looked up among the roots only after a frame has run. Destroyed roots of
        // the same name are skipped, which matters to tests that open the machine several times.
        Frame();
        for (const auto& root : world().Roots())
            if (root->name == "Slot" && !root->IsDestroyed()) return *root->GetComponent<SlotMachineControl>();
        throw std::runtime_error("no slot machine");
    }
    // Bet presses, then a tap of the lever, then the spin played out.
    void Spin(SlotMachineControl& machine, int presses = 0, double seconds = 12) {
        for (int i = 0; i < presses; ++i) machine.ChangeMultiplyMode();
        machine.PressLever();
        // One frame is far shorter than PRESS_DELTA, so this press counts as a tap and not as a
        // hold that would start automatic play.
        Frame();
        machine.ReleaseLever();
        Run(seconds);
    }
    static std::string TextOf(const Engine::Ref<Engine::Text>& text) { return text ? text->text : "(none)"; }

    Testing::ScriptedAdService ads;
    SlotDesk desk;
};

// --- Bets and spins held -------------------------------------------------------------------

struct BetCase {
    const char* label;
    int32_t spinsHeld;
    int betPresses;
    int32_t betShown;
    std::optional<int32_t> spinsAtPress;  // spins taken away after the bet was chosen
    bool spun;
    int32_t spinsAfter;
    // The bet survives a spin only while the spins left still cover it: 10 held at bet 3 leave 7
    // and keep it, while 3 held leave 0 and drop it to 1.
    int32_t betAfter;
};

void PrintTo(const BetCase& c, std::ostream* os) { *os << c.label; }

class SlotBetTest : public SlotMachineTest, public ::testing::WithParamInterface<BetCase> {};

TEST_P(SlotBetTest, ABetSpendsItsSpinsAndMultipliesTheWin) {
    const BetCase& c = GetParam();
    Config::IS_ALWAYS_ITEM_REWARD = true;  // three spin symbols: 10 spins a bet
    UserProfile::SetSpin(c.spinsHeld);
    SlotMachineControl& machine = Open();
    // The bet climbs by one a press and wraps to 1 once it would exceed the spins held. With 2
    // spins, two presses go 1, 2, 1; with 10 they reach 3.
    for (int i = 0; i < c.betPresses; ++i) machine.ChangeMultiplyMode();
    EXPECT_EQ(machine.multiplyMode, c.betShown);
    EXPECT_EQ(TextOf(machine.multiplyTextMode), "BET X" + std::to_string(c.betShown));
    if (c.spinsAtPress) UserProfile::SetSpin(*c.spinsAtPress);

    machine.PressLever();
    // The hint is read between press and release, before the long run below gives its animation
    // time to end.
    const bool hinted = machine.hintObject->IsRunning();
    const std::string hint = machine.hintObject->GetComponent<Engine::Text>()->text;
    machine.ReleaseLever();
    Run(12);

    ASSERT_EQ(desk.finished.size(), c.spun ? 1u : 0u);
    // The forced result is worth 10 spins, multiplied by the bet, so bet 3 reports 30. The machine
    // only reports this win; nothing in the test credits it, which is why the profile check below
    // sees just the bet taken away.
    if (c.spun) EXPECT_EQ(desk.finished[0], (std::vector<int32_t>{2, 2, 2, 0, 10 * c.betShown}));
    EXPECT_EQ(UserProfile::GetSpin(), c.spinsAfter);
    EXPECT_EQ(machine.multiplyMode, c.betAfter);
    EXPECT_FALSE(machine.isRotating);
    EXPECT_EQ(machine.slotState, SLOT_STATE::NONE);
    // Judged by the spins held at the start, not at the press. In the last case 3 spins are cut to
    // 2 after bet 3 was chosen: the spin is refused and the bet resets, but the hint stays still.
    const bool outOfSpins = c.spinsHeld == 0;
    EXPECT_EQ(hinted, outOfSpins);
    if (outOfSpins) EXPECT_EQ(hint, Config::OUT_SLOT_SPIN);
}

INSTANTIATE_TEST_SUITE_P(
    Bets, SlotBetTest,
    ::testing::Values(BetCase{"no spins: refused, out of spins", 0, 2, 1, std::nullopt, false, 0, 1},
                      BetCase{"one spin: the bet cannot rise", 1, 2, 1, std::nullopt, true, 0, 1},
                      BetCase{"two spins at bet 2", 2, 1, 2, std::nullopt, true, 0, 1},
                      BetCase{"two spins: a third press wraps to 1", 2, 2, 1, std::nullopt, true, 1, 1},
                      BetCase{"three spins at bet 3 leave none, the bet drops", 3, 2, 3, std::nullopt, true, 0, 1},
                      BetCase{"ten spins at bet 3 keep the bet", 10, 2, 3, std::nullopt, true, 7, 3},
                      BetCase{"fewer spins than the bet: the bet resets", 3, 2, 3, 2, false, 2, 1}),
    LABEL_NAME);

TEST_F(SlotMachineTest, ABag3WinAtBet2PaysDoubleAndSendsCoins) {
    UserProfile::SetSpin(10);
    SlotMachineControl& machine = Open();
    int coins = 0;
    // Listeners are an object and a member function, so a local struct carries the pointer to
    // `coins`. It must be removed before the test ends, because it lives on the stack.
    struct Burst {
        int* coins;
        void On(const std::shared_ptr<const MoneyFlyingInfo>& info) { *coins = info->SpawnCount; }
    } burst{&coins};
    Signals::Get<MoneyFlyingEvent>().AddListener(&burst, &Burst::On);
    // Seeded after Open, so that nothing drawn while the window opens can shift the spin's first
    // draw.
    Engine::Random::InitState(BAG3_SEED);
    Spin(machine, 1);
    Signals::Get<MoneyFlyingEvent>().RemoveListener(&burst, &Burst::On);

    ASSERT_EQ(desk.finished.size(), 1u);
    // Three bags are worth 60000, so bet 2 makes 120000. The same bet costs 2 of the 10 spins,
    // leaving 8.
    EXPECT_EQ(desk.finished[0], (std::vector<int32_t>{1, 1, 1, 120000, 0}));
    EXPECT_EQ(coins, 14);
    EXPECT_EQ(UserProfile::GetSpin(), 8);
}

TEST_F(SlotMachineTest, HoldingTheLeverPlaysOnUntilItIsTappedAgain) {
    Config::IS_ALWAYS_ITEM_REWARD = true;
    UserProfile::SetSpin(40);
    SlotMachineControl& machine = Open();
    machine.PressLever();
    // Holding just past PRESS_DELTA is what separates automatic play from a tap; the release
    // afterwards does not stop it.
    Run(SlotMachineControl::PRESS_DELTA + 0.1);
    machine.ReleaseLever();
    EXPECT_EQ(machine.slotState, SLOT_STATE::AUTO_ROTATE);
    Run(14);
    const std::size_t spins = desk.drawn.size();
    EXPECT_GE(spins, 3u);

    machine.PressLever();  // a tap: the running spin is the last
    machine.ReleaseLever();
    EXPECT_EQ(machine.slotState, SLOT_STATE::NONE);
    Run(14);
    // The tap may fall just as another spin is starting, so one more draw is allowed. The next
    // check demands that every drawn spin was also reported as finished.
    EXPECT_LE(desk.drawn.size(), spins + 1);
    EXPECT_EQ(desk.finished.size(), desk.drawn.size());
    EXPECT_FALSE(machine.isRotating);
}

TEST_F(SlotMachineTest, ALandingThatWinsNothingStillEndsTheSpin) {
    SlotMachineControl& machine = Open();
    // Landings are fed in directly, without the lever. The report comes with the third reel, and
    // spin, chest, spin wins nothing, so its money and spin entries are both 0.
    for (int32_t reel = 0; reel < 3; ++reel) machine.AddFinishCount(reel, reel == 1 ? 3 : 2);
    ASSERT_EQ(desk.finished.size(), 1u);
    EXPECT_EQ(desk.finished[0], (std::vector<int32_t>{2, 3, 2, 0, 0}));
}

// --- Reels ---------------------------------------------------------------------------------

TEST_F(SlotMachineTest, ALeverSpinTravelsFurtherOnEachReel) {
    SlotMachineControl& machine = Open();
    // Each reel goes 4 symbols further than the one before, so they stop one after another. A
    // lever spin adds 72 to each: without it the same reels travel 10, 14 and 18.
    const int32_t expected[] = {82, 86, 90};
    for (std::size_t i = 0; i < 3; ++i) {
        Row* row = machine.rows[i].Get();
        // The expected distances hold only for a reel resting on 2, so this start is checked
        // first.
        ASSERT_EQ(row->CurValue, 2);
        EXPECT_EQ(row->SymbolsToTravel(0, true), expected[i]);
        EXPECT_EQ(row->SymbolsToTravel(0, false), expected[i] - 72);
    }
}

// However long the frames, each reel stops on the drawn symbol, shows it and reports it.
class SlotFrameRateTest : public SlotMachineTest, public ::testing::WithParamInterface<float> {};

TEST_P(SlotFrameRateTest, EveryReelLandsOnTheDrawnSymbol) {
    const float frame = GetParam();
    UserProfile::SetSpin(20);
    SlotMachineControl& machine = Open();
    for (std::uint32_t seed : {BAG3_SEED, CHEST_SEED, 3u, 4u}) {
        Engine::Random::InitState(seed);
        machine.PressLever();
        machine.ReleaseLever();
        // The time simulated is the same for every parameter; only the step changes. At 0.7
        // seconds a frame a reel can pass several symbols in one step and must still stop on the
        // right one.
        world().RunFor(14, frame);
        ASSERT_EQ(desk.finished.size(), desk.drawn.size());
        const std::vector<int32_t>& drawn = desk.drawn.back();
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", reel " << i);
            const Row& row = *machine.rows[i];
            EXPECT_EQ(row.CurValue, drawn[i]);
            EXPECT_EQ(desk.finished.back()[i], drawn[i]);
            EXPECT_TRUE(row.rowStopped);
            // At rest on the symbol: the drum's middle shows the value counted.
            const float symbols = (row.startPosition - row.Position()) / row.unitDistance;
            // The distance travelled, in units of one symbol, must be a whole number; a fraction
            // would mean the reel rests between two symbols. Rounding then only makes it an index
            // for the drum.
            EXPECT_FLOAT_EQ(symbols, std::round(symbols));
            EXPECT_EQ(row.drum->ValueAt(static_cast<int32_t>(std::round(symbols))), drawn[i]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, SlotFrameRateTest,
                         ::testing::Values(1 / 120.0f, 1 / 60.0f, 1 / 20.0f, 0.1f, 0.25f, 0.7f));

// --- Chests --------------------------------------------------------------------------------

struct ChestCase {
    const char* label;
    std::optional<std::vector<int32_t>> boardItems;  // none: opened without properties
    bool fromHome;
    bool itemBought;
    int betPresses;
    int32_t money;
    int32_t spinsAfter;  // from 10 held
    bool unlocked;
};

void PrintTo(const ChestCase& c, std::ostream* os) { *os << c.label; }

class SlotChestTest : public SlotMachineTest, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(SlotChestTest, AChestUnlocksAnItemOrPaysMoneyAndTheSpinEnds) {
    const ChestCase& c = GetParam();
    UserProfile::SetSpin(10);
    if (c.itemBought) UserProfile::Purchase("C0_2");
    std::shared_ptr<SlotProperty> property;
    // Three ways to open the machine: with home's own entry as the chest, with the board's items,
    // which may be an empty list, or with no properties at all.
    if (c.fromHome) {
        property = std::make_shared<SlotProperty>();
        property->ChestList.push_back(ChestData(Config::HOME_CASE, 1));
    } else if (c.boardItems) {
        property = std::make_shared<SlotProperty>();
        for (int32_t item : *c.boardItems) property->ChestList.push_back(ChestData("C0", item));
    }
    SlotMachineControl& machine = Open(property);
    Engine::Random::InitState(CHEST_SEED);

    Spin(machine, c.betPresses);

    ASSERT_EQ(desk.drawn.size(), 1u);
    // Guards the seed: if the draw order ever changes, the test fails here instead of giving
    // misleading results further down.
    ASSERT_EQ(desk.drawn[0][0], SlotRandom::CHEST_VALUE);
    ASSERT_EQ(desk.finished.size(), 1u) << "the spin never finished";
    EXPECT_EQ(desk.finished[0][3], c.money);
    // Spins handed back for a chest go straight to the profile and do not appear as a win. A new
    // item at bet 3 gives 10 - 3 + 2 = 9, and a bought item at bet 2 gives 10 - 2 + 2 = 10.
    EXPECT_EQ(desk.finished[0][4], 0);
    EXPECT_EQ(UserProfile::GetSpin(), c.spinsAfter);
    // An item bought beforehand stays bought, so it counts as owned even though this spin unlocked
    // nothing.
    EXPECT_EQ(UserProfile::IsPurchase("C0", 2), c.unlocked || c.itemBought);
    EXPECT_FALSE(machine.isRotating);
    EXPECT_FALSE(machine.chestReward->ActiveSelf());
}

// A chest with no item to give pays 80000 times the bet, so home at bet 2 pays 160000. In the
// money cases no spins come back: 10 held at bet 2 leave 8.
INSTANTIATE_TEST_SUITE_P(
    Chests, SlotChestTest,
    ::testing::Values(
        ChestCase{"new item at bet 1 unlocks it", std::vector<int32_t>{2}, false, false, 0, 0, 9, true},
        ChestCase{"new item at bet 3 unlocks it and returns 2 spins", std::vector<int32_t>{2}, false, false, 2, 0, 9,
                  true},
        ChestCase{"bought item at bet 2 returns the bet", std::vector<int32_t>{2}, false, true, 1, 0, 10, false},
        ChestCase{"from home at bet 2 pays money", std::nullopt, true, false, 1, 160000, 8, false},
        ChestCase{"a board with no chest left pays money", std::vector<int32_t>{}, false, false, 0, 80000, 9, false},
        ChestCase{"opened without a chest list pays money", std::nullopt, false, false, 0, 80000, 9, false}),
    LABEL_NAME);

// --- Spins for a video ---------------------------------------------------------------------

TEST_F(SlotMachineTest, AWatchedVideoGivesFiveSpinsBeyondTheCap) {
    struct VideoCase {
        const char* label;
        bool available;
        bool watched;
        int32_t spinsAfter;
    };
    for (const VideoCase& c : {VideoCase{"watched to the end", true, true, 55},
                               VideoCase{"skipped", true, false, 50}, VideoCase{"no video ready", false, false, 50}}) {
        SCOPED_TRACE(c.label);
        desk.adPlaces.clear();
        // Every round starts at the cap of 50, so the watched video has to push past it to 55,
        // while the other two must leave it alone.
        UserProfile::SetSpin(50);
        ads.SetRewardedVideoAvailable(c.available);
        SlotMachineControl& machine = Open();
        machine.WatchSpinVideo();
        EXPECT_EQ(desk.adPlaces.size(), c.available ? 1u : 0u);
        if (c.available) {
            EXPECT_EQ(ads.Showing(), Ads::IronSourceAdManager::SPIN_REWARD_PLACEMENT);
            c.watched ? ads.CompleteShown() : ads.CloseShown();
        }
        Run(0.9);
        EXPECT_EQ(UserProfile::GetSpin(), 50);  // the spins come a second after the reward
        Run(0.2);
        EXPECT_EQ(UserProfile::GetSpin(), c.spinsAfter);
        // The popup is closed before the next round, so that Open finds a fresh machine and not
        // the one from this round.
        Stick::Navigator::CloseCurrentPopup();
        Frame();
    }
}

// --- The spin counter ----------------------------------------------------------------------

TEST_F(SlotMachineTest, TheInfoLineShowsTheNextPackageOrTheSurplus) {
    struct InfoCase {
        int32_t spins;
        const char* count;
        const char* line;
        bool full;
    };
    headless->clock().Advance(-(7 * 60 + 52));  // the spin clock was stamped at 11:52:08
    // The stamp is made while the clock is set back, then the clock returns to 12:00:00. With one
    // package an hour the next is due at 12:52:08, and the frame run by Open brings the 52:08 left
    // down to 52:07.
    Util::SaveTime(false);
    headless->clock().Advance(7 * 60 + 52);
    SlotMachineControl& machine = Open();
    for (const InfoCase& c : {InfoCase{49, "49/50", "5 spins in 52:07", false}  /* a frame after 12:00 */, InfoCase{50, "50/50", "Full", true},
                              InfoCase{51, "50/50", "+ 1 spin", true}, InfoCase{77, "50/50", "+ 27 spins", true}}) {
        // The count is set one short and then raised through AddSpin, so the window hears a change
        // that ends on the case's number. For 77 the surplus over 50 is 27; for 51 the word is
        // singular.
        UserProfile::SetSpin(c.spins - 1);
        UserProfile::AddSpin(1, false);  // a change the window hears
        EXPECT_EQ(TextOf(machine.infoText), c.count);
        const Engine::Ref<Engine::Text>& shown = c.full ? machine.fullText : machine.remainTime;
        EXPECT_TRUE(shown->gameObject()->ActiveSelf());
        EXPECT_FALSE((c.full ? machine.remainTime : machine.fullText)->gameObject()->ActiveSelf());
        EXPECT_EQ(TextOf(shown), c.line);
    }
}

TEST_F(SlotMachineTest, TheNextPackageFollowsTheClockWhenItIsMoved) {
    Util::SaveTime(false);  // 12:00:00
    // Below the cap of 50, so the line shows the countdown and not the surplus.
    UserProfile::SetSpin(40);
    SlotMachineControl& machine = Open();
    Run(1);
    EXPECT_EQ(TextOf(machine.remainTime), "5 spins in 59:59");
    // The countdown is taken from the clock, not from time spent in the window: 59:59 less 25
    // minutes, less the one second run next, gives 34:58.
    headless->clock().Advance(25 * 60);
    Run(1);
    EXPECT_EQ(TextOf(machine.remainTime), "5 spins in 34:58");
    headless->clock().Advance(-3 * 3600);  // set back: still counts to the stamp's minute and second
    Run(1);
    EXPECT_EQ(TextOf(machine.remainTime), "5 spins in 34:56");
}

// --- Leaving -------------------------------------------------------------------------------

TEST_F(SlotMachineTest, NoWayOutWhileTheReelsTurn) {
    struct Closes {
        int count = 0;
        void On() { ++count; }
    } closes;
    Signals::Get<CloseSlotCase>().AddListener(&closes, &Closes::On);
    UserProfile::SetSpin(5);
    SlotMachineControl& machine = Open();
    machine.PressLever();
    machine.ReleaseLever();
    // One second puts the reels in motion. Both ways out, the machine's own and the back button,
    // must then be ignored; after the spin has ended the same call gets through exactly once.
    Run(1);
    machine.CloseSlot();
    machine.Owner().Find("Canvas/Back")->GetComponent<SlotBack>()->Close();
    EXPECT_EQ(closes.count, 0);
    Run(12);
    machine.CloseSlot();
    EXPECT_EQ(closes.count, 1);
    Signals::Get<CloseSlotCase>().RemoveListener(&closes, &Closes::On);
}

}  // namespace
}  // namespace Vorlund::Brackwater
