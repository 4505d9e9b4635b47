/*
 * Plays a choice board from template to exit: a JSON board is written, its window opened, the
 * cards tapped or held, and the profile, the recorded events and the exits then checked. The
 * fixture builds the default board, OpenBoard shows it and waits until it takes taps, and
 * CloseWindow ends a showing so that the next one starts fresh. Time moves when a test runs the
 * headless world, so delays, pulses and fades are checked by stepping past them. Profile, ads and
 * configuration outlive a window, which some tests rely on and others reset.
 */
#include "game/choices/Selection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/visual/Image.h"
#include "game/choices/IVorLastAction.h"
#include "game/choices/ItemSelection.h"
#include "game/economy/HintTextCom.h"
#include "game/profile/PlayOptions.h"
#include "game/profile/UserProfile.h"
#include "services/ads/IronSourceAdManager.h"
#include "tests/game/choices/ChoicesFixture.h"

namespace Vorlund::Brackwater {

// A level script's transition: hides the case window while the item's delay runs.
class HidingLastAction final : public Engine::Component, public IVorLastAction {
public:
    // Records the item before hiding the window, so a test can tell that the transition ran and
    // for which item.
    void ExecuteAction(int32_t itemId) override {
        executed.push_back(itemId);
        Stick::Navigator::HideCurrentWindow();
    }
    std::vector<int32_t> executed;
};
// The board template names this component as a string in its "type" field, so the class has to be
// registered before a board is built.
TOLLYBROOK_COMPONENT(HidingLastAction);

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// item number, true way, price
struct Card {
    int index;
    bool trueWay;
    int price;
};

// Builds the JSON of a whole board: a Case at the root, a Script child holding the transition, and
// a Selection whose Items list comes from the cards. Card {2, false, 0} becomes Item2 with name
// "Action 2", description "action2", a delay of 0.5 s, price 0 and isTrueWay false. The tests look
// objects up by these names and compare these texts, so a change here reaches many expectations.
std::string BoardTemplate(const std::string& name, const std::string& caseId, const std::vector<Card>& cards) {
    std::string items;
    for (const Card& c : cards) {
        // The separator goes in front of an item once there is one before it, which leaves no
        // trailing comma; JSON does not allow one.
        if (!items.empty()) items += ",\n";
        const std::string n = std::to_string(c.index);
        items += R"({ "include": "parts/board/Item", "name": "Item)" + n +
                 R"(", "components": [ { "type": "ItemSelection", "itemIndex": )" + n + R"(, "itemName": "Action )" + n +
                 R"(", "description": "action)" + n + R"(", "delay": 0.5, "price": )" + std::to_string(c.price) +
                 R"(, "isTrueWay": )" + (c.trueWay ? "true" : "false") + R"(, "lastAction": "@Script" } ] })";
    }
    // The Script child is what "@Script" in the items refers to, so its name must stay in step
    // with the lastAction text above.
    return R"({ "name": ")" + name + R"(", "components": [ { "type": "Case", "caseId": ")" + caseId +
           R"(", "description": 7 } ], "children": [ { "name": "Script", "components": [ { "type": "HidingLastAction" } ] },
             { "include": "parts/board/Selection", "name": "Selection", "children": [ { "name": "Items", "children": [ )" +
           items + " ] } ] } ] }";
}

class SelectionTest : public ChoicesFixture {
protected:
    SelectionTest() {
        // Item 2 is the one wrong way on this board, which lets the hint test see a wrong item
        // skipped between two right ones.
        WriteTemplate("Board", BoardTemplate("Board", "C7", {{1, true, 0}, {2, false, 0}, {3, true, 0}}));
    }

    // Opens the window and shows its board, as the level script does when the choice comes.
    Engine::SceneObject& OpenBoard(const std::string& window = "Board") {
        Stick::Navigator::OpenWindow(window);
        Engine::SceneObject& board = Object(Window(), "Selection");
        EXPECT_FALSE(board.ActiveSelf()) << "the case hides its board when it is created";
        board.SetActive(true);
        // Without this wait a tap sent straight after the showing would fall inside the guard
        // time. Tests that measure time from the showing must subtract it.
        headless.Run(PlayOptions::INPUT_GUARD_TIME);  // the cards take taps once the guard is over
        return board;
    }
    Selection& BoardOf(Engine::SceneObject& board) { return *board.GetComponent<Selection>(); }
    // Runs one frame after the close, so the caller goes on with the window's removal behind it.
    void CloseWindow() {
        Stick::Navigator::CloseCurrentWindow();
        headless.Frame();
    }
};

TEST_F(SelectionTest, AFreePickIsBoughtLoggedAndLeavesAfterItsDelay) {
    Engine::SceneObject& board = OpenBoard();
    auto& script = Get<HidingLastAction>(Window(), "Script");
    // Read before the tap because the check below is for a rise of one, not for a fixed total.
    const int32_t played = UserProfile::GetPlayedCaseCount();

    Tap(board, "Items/Item2");

    EXPECT_TRUE(UserProfile::IsPurchase("C7", 2));
    EXPECT_THAT(script.executed, ElementsAre(2));
    EXPECT_FALSE(board.ActiveSelf());
    EXPECT_EQ(UserProfile::GetPlayedCaseCount(), played + 1);
    // An assertion that stops the test here keeps the index [0] below from reaching into an empty
    // list.
    ASSERT_EQ(recorder.Events("item_click").size(), 1u);
    // The logged value joins the item's description and its number with a colon: "action2" and 2
    // give "action2:2".
    EXPECT_EQ(std::get<std::string>(recorder.Events("item_click")[0].Parameters[0].Value), "action2:2");
    // The purchase, the log entry and the transition come with the tap itself; leaving waits for
    // the item's delay of 0.5 s.
    EXPECT_THAT(exits.lines, IsEmpty());

    // The transition hid the whole window; the delayed leave still comes.
    headless.Run(0.6);
    // 0.6 s is just past the 0.5 s delay. The exit must arrive although the transition hid the
    // window, so the wait cannot depend on the window being shown.
    EXPECT_THAT(exits.lines, ElementsAre("Switch(C7.2)"));
    EXPECT_EQ(exits.lastSwitch->GetCaseType(), Stick::CASE_TYPE::NONE);
}

TEST_F(SelectionTest, HoldingABoughtItemShowsItsDetailsWithoutPickingIt) {
    // Bought before the board opens, because holding shows details for bought items; Item1 stays
    // unbought for the second half.
    UserProfile::Purchase("C7", 2);
    Engine::SceneObject& board = OpenBoard();
    // Presses at the card's centre, lets time pass and releases at the same point. The position is
    // taken before the press, so the release lands there even if something else now covers the
    // card.
    const auto hold = [&](const char* item, double seconds) {
        const Engine::Vector2 at = Get<Engine::Graphic>(board, item).ScreenRect().Center();
        Engine::Input::PushPointerDown(at);
        headless.Run(seconds);
        Engine::Input::PushPointerUp(at);
        headless.Frame();
    };

    hold("Items/Item2", 0.4);
    EXPECT_TRUE(Shows(board, "Detail"));
    EXPECT_EQ(TextOf(board, "Detail/Name"), "Action 2");
    // A full second is twice the item's delay, so a pick made by the release would have shown up
    // as an exit by now.
    headless.Run(1.0);
    EXPECT_THAT(exits.lines, IsEmpty()) << "the release over the detail board picks nothing";

    // An item not bought yet shows nothing while held; its release is a tap.
    Tap(board, "Detail/Close");
    // The same 0.4 s hold as before, now on an unbought item: the release counts as a pick and the
    // exit follows after the delay.
    hold("Items/Item1", 0.4);
    headless.Run(0.6);
    EXPECT_THAT(exits.lines, ElementsAre("Switch(C7.1)"));
}

TEST_F(SelectionTest, CardsPulseNowAndThenAndHideAtTheirOwnSize) {
    Engine::SceneObject& board = OpenBoard();
    Engine::Transform& card = Object(board, "Items/Item1").transform;
    // The resting size is the upper bound during a pulse and the size the card must return to when
    // the board hides.
    const Engine::Vector3 rest = card.localScale;
    bool pulsed = false;
    // 480 frames are 8 s at 60 frames a second, longer than the 6 s interval in which a pulse is
    // due. The loop ends on the first changed frame, so the board is hidden while the pulse is
    // still under way.
    for (int frame = 0; frame < 60 * 8 && !pulsed; ++frame) {
        headless.Frame();
        pulsed = card.localScale != rest;
        ASSERT_LE(card.localScale.x, rest.x + 1e-4f);
        // A quarter of 0.8 s is 0.2 s, and shrinking by 0.3 a second for that long takes off 0.06.
        // From a resting scale of 1 the floor is therefore 0.94, less 0.001 for rounding.
        ASSERT_GE(card.localScale.x, rest.x - 0.3f * 0.2f - 1e-3f) << "one quarter of 0.8 s shrinks by 0.3 a second";
    }
    ASSERT_TRUE(pulsed) << "a card pulses within its 6 s interval";
    // Hiding cuts the pulse short, so the card has to be put back to its resting size rather than
    // keep the scale of that frame.
    board.SetActive(false);  // in the middle of a pulse
    EXPECT_EQ(card.localScale, rest);
}

TEST_F(SelectionTest, CardsAreLaidOutInRowsOfTwoWithTheOddOneCentred) {
    Engine::SceneObject& board = OpenBoard();
    const auto at = [&](const char* item) { return Object(board, item).transform.localPosition; };
    // Items 1 and 2 share the first row to the left and right of the middle. Item 3 is alone in
    // its row, so it sits at x = 0, and its smaller y means a lower place.
    EXPECT_LT(at("Items/Item1").x, 0);
    EXPECT_GT(at("Items/Item2").x, 0);
    EXPECT_EQ(at("Items/Item1").y, at("Items/Item2").y);
    EXPECT_EQ(at("Items/Item3").x, 0);
    EXPECT_LT(at("Items/Item3").y, at("Items/Item1").y);
    EXPECT_EQ(TextOf(board, "Items/Item3/Label"), "Action 3");
}

// Picks on fresh windows, with an interstitial always ready; which picks showed one.
struct PacingCase {
    const char* label;
    // An interstitial is due when the count of picks is a multiple of this rate; zero turns them
    // off.
    int64_t rate;
    int picks;
    // Pick numbers counted from 1, in rising order.
    std::vector<int> shownAt;
    // GoogleTest finds this by argument-dependent lookup and prints the label in its messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.label; }
};

class InterstitialPacingTest : public SelectionTest, public ::testing::WithParamInterface<PacingCase> {};

// Repeats the same pick on fresh windows and notes which picks put an ad on screen. The profile is
// kept between windows, which is what lets the count run on from one pick to the next.
TEST_P(InterstitialPacingTest, PicksShowAnInterstitialOnMultiplesOfTheRate) {
    SetInterstitialRate(GetParam().rate);
    ads.SetInterstitialReady(true);
    std::vector<int> shownAt;
    for (int pick = 1; pick <= GetParam().picks; ++pick) {
        Engine::SceneObject& board = OpenBoard();
        exits.lines.clear();
        Tap(board, "Items/Item1");
        if (ads.Showing()) {
            shownAt.push_back(pick);
            // Longer than the item's 0.5 s delay, so an exit that ignored the open ad would be
            // caught here.
            headless.Run(1.0);
            EXPECT_THAT(exits.lines, IsEmpty()) << "pick " << pick << " left before the ad closed";
            ads.CloseShown();
        }
        headless.Run(0.6);
        EXPECT_THAT(exits.lines, ElementsAre("Switch(C7.1)")) << "pick " << pick;
        CloseWindow();
    }
    EXPECT_EQ(shownAt, GetParam().shownAt);
    // The count rises on picks without an ad too: at rate 0 it still reaches 8, and at rate 7 it
    // is 15 after ads on 7 and 14.
    EXPECT_EQ(UserProfile::GetInterstitialCount(), GetParam().picks);
}

// The labels become part of the test names, so they must be unique and keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rates, InterstitialPacingTest,
                         ::testing::Values(PacingCase{"every_seventh", 7, 15, {7, 14}},
                                           PacingCase{"rate_zero_never", 0, 8, {}},
                                           PacingCase{"rate_one_every_pick", 1, 3, {1, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SelectionTest, AnInterstitialThatFailsToShowStillLeaves) {
    SetInterstitialRate(1);
    ads.SetInterstitialReady(true);
    // The ad reports itself ready but its show fails. With a rate of 1 the ad is due on this pick,
    // so the exit has to come without a closing ad to trigger it.
    ads.FailNextShow();
    Engine::SceneObject& board = OpenBoard();
    Tap(board, "Items/Item3");
    headless.Run(0.6);
    EXPECT_THAT(exits.lines, ElementsAre("Switch(C7.3)"));
}

class PricedSelectionTest : public SelectionTest {
protected:
    PricedSelectionTest() {
        // This flag is shared by the whole program. With prices removed, the detail board and the
        // unlocking would not come into play, so it is switched off here and back on in the
        // destructor for the tests that follow.
        Config::REMOVE_ITEM_PRICE = false;
        WriteTemplate("Priced", BoardTemplate("Priced", "C9", {{1, false, 1}, {2, false, 0}}));
    }
    ~PricedSelectionTest() override { Config::REMOVE_ITEM_PRICE = true; }
};

// Tries to unlock an item of price 1 with no money. Without spins the hint points to an ad; with 5
// spins it points to the slot machine and a bouncing hand appears.
TEST_F(PricedSelectionTest, WithoutMoneyTheBubbleSaysWhatToDo) {
    struct Row {
        int32_t spins;
        const char* message;
        bool hand;
    };
    for (const Row& row : {Row{0, "Your money is not enough. View Ad to get some!", false},
                           Row{5, "Your money is not enough. Go to Slot machine to get more!", true}}) {
        // Money and spins are set before the window opens in both rounds, so the second row does
        // not depend on the first.
        UserProfile::SetMoney(0, false);
        UserProfile::SetSpin(row.spins);
        Engine::SceneObject& board = OpenBoard("Priced");
        Tap(board, "Items/Item1");
        ASSERT_TRUE(Shows(board, "Detail")) << "a priced item opens its detail board";
        EXPECT_FALSE(Shows(board, "Items"));
        EXPECT_EQ(TextOf(board, "Detail/Price/Amount"), "1");
        EXPECT_TRUE(Shows(board, "Detail/Lock"));

        Tap(board, "Detail/Unlock");
        EXPECT_EQ(TextOf(board, "Hint"), row.message) << row.spins << " spins";
        EXPECT_EQ(Shows(board, "Buttons/Hand"), row.hand);
        // Taken right after the tap as the reference for the bounce: 0.2 s later the position must
        // differ if the hand is shown and be unchanged if it is not.
        const float handY = Object(board, "Buttons/Hand").transform.localPosition.y;
        headless.Run(0.2);
        EXPECT_EQ(Object(board, "Buttons/Hand").transform.localPosition.y != handY, row.hand) << "the hand bounces";
        EXPECT_FALSE(UserProfile::IsPurchase("C9", 1));
        EXPECT_THAT(exits.lines, IsEmpty());
        // The next row opens the same template again, so this window must go first.
        CloseWindow();
    }
}

TEST_F(PricedSelectionTest, UnlockingWithEnoughMoneyBuysAndLeaves) {
    UserProfile::SetMoney(3, false);
    Engine::SceneObject& board = OpenBoard("Priced");
    Tap(board, "Items/Item1");
    Tap(board, "Detail/Unlock");
    // 3 minus the price of 1 leaves 2, and the amount spent is counted separately as 1.
    EXPECT_EQ(UserProfile::GetMoney(), 2);
    EXPECT_EQ(UserProfile::GetBoughtItemMoney(), 1);
    EXPECT_TRUE(UserProfile::IsPurchase("C9", 1));
    EXPECT_FALSE(Shows(board, "Detail/Lock"));
    EXPECT_EQ(recorder.Events("economy").size(), 1u);
    headless.Run(0.6);
    EXPECT_THAT(exits.lines, ElementsAre("Switch(C9.1)"));
}

TEST_F(PricedSelectionTest, ABoughtItemLeavesWithoutTheDetailBoard) {
    UserProfile::SetMoney(5, false);
    // Marks the item as bought directly, without a charge, so the 5 coins must still be there
    // after the tap.
    UserProfile::Purchase("C9", 1);
    Engine::SceneObject& board = OpenBoard("Priced");
    Tap(board, "Items/Item1");
    EXPECT_FALSE(Shows(board, "Detail"));
    headless.Run(0.6);
    EXPECT_THAT(exits.lines, ElementsAre("Switch(C9.1)"));
    EXPECT_EQ(UserProfile::GetMoney(), 5) << "nothing is charged twice";
}

TEST_F(SelectionTest, EachHintVideoMarksTheNextRightItem) {
    Engine::SceneObject& board = OpenBoard();
    ASSERT_TRUE(Shows(board, "HintVideo"));
    // Reads the marks anew on each call, as a list in item order, so one comparison covers the
    // item that must stay unmarked too.
    const auto marks = [&] {
        return std::vector<bool>{Shows(board, "Items/Item1/Mark"), Shows(board, "Items/Item2/Mark"),
                                 Shows(board, "Items/Item3/Mark")};
    };

    Tap(board, "HintVideo");  // no video ready: nothing asked, nothing logged
    EXPECT_THAT(exits.lines, IsEmpty());

    ads.SetRewardedVideoAvailable(true);
    Tap(board, "HintVideo");
    EXPECT_THAT(exits.lines, ElementsAre("LogAdPlace(8)"));
    // The mark comes with the finished video, not with the tap. The first right item without a
    // mark is item 1.
    ads.CompleteShown();
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(Shows(board, "HintVideo"));

    // The second video passes over item 2, a wrong way, and marks item 3. That leaves nothing to
    // hint at, so the button goes.
    Tap(board, "HintVideo");
    ads.CompleteShown();
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, true})) << "item 2 is no true way";
    EXPECT_FALSE(Shows(board, "HintVideo")) << "every right item is marked";

    // The marks are the profile's: a new showing of the board keeps them.
    CloseWindow();
    Engine::SceneObject& again = OpenBoard();
    EXPECT_TRUE(Shows(again, "Items/Item3/Mark"));
    EXPECT_FALSE(Shows(again, "HintVideo"));
}

TEST_F(SelectionTest, TheGuideFadesInWhileThePlayerWaitsAndGoesWithAPick) {
    Engine::SceneObject& board = OpenBoard();
    // Counted from the showing, this stops at 4.9 s, when the guide must still be hidden. The next
    // step reaches 5.5 s, in the middle of the fade, and the one after it 6.5 s, when the text is
    // opaque.
    headless.Run(4.9 - PlayOptions::INPUT_GUARD_TIME);  // OpenBoard waited the guard out
    EXPECT_FALSE(Shows(board, "Guide"));
    headless.Run(0.6);
    ASSERT_TRUE(Shows(board, "Guide"));
    const float alpha = Get<Engine::Text>(board, "Guide").color.a;
    EXPECT_GT(alpha, 0.3f);
    EXPECT_LT(alpha, 0.7f);
    headless.Run(1.0);
    EXPECT_FLOAT_EQ(Get<Engine::Text>(board, "Guide").color.a, 1.0f);

    // Called directly, so the board stays open and can be watched. The 20 s that follow are
    // several times the first wait and show that the guide does not start again.
    BoardOf(board).StopGuide();
    EXPECT_FALSE(Shows(board, "Guide"));
    headless.Run(20);
    EXPECT_FALSE(Shows(board, "Guide"));
}

TEST_F(SelectionTest, TheMetaButtonsReachTheRestOfTheGame) {
    Engine::SceneObject& board = OpenBoard();
    Tap(board, "Buttons/Map");
    Tap(board, "Buttons/Home");
    Tap(board, "Buttons/Slot");
    EXPECT_THAT(exits.lines, ElementsAre("OpenMap(C7)", "Home", "Slot(C7)"));
    ASSERT_EQ(exits.lastSlot->ChestList.size(), 3u);
    // The key joins case and item with an underscore, so the third entry of case C7 is "C7_3".
    EXPECT_EQ(exits.lastSlot->ChestList[2].ItemKey, "C7_3");
    EXPECT_EQ(TextOf(board, "Buttons/Video/Caption"), "0");
    EXPECT_EQ(recorder.Events("map_open").size(), 1u);
}

TEST_F(SelectionTest, TheSlotButtonListsEveryItemEvenInTheBoardsFirstFrame) {
    // OpenBoard cannot be used here, because it runs frames for the guard time and the board would
    // already have started.
    Stick::Navigator::OpenWindow("Board");
    Engine::SceneObject& board = Object(Window(), "Selection");
    board.SetActive(true);  // shown, its Start still to come
    // The list must therefore be complete without anything the board prepares in its Start.
    BoardOf(board).OpenSlotCase();
    ASSERT_NE(exits.lastSlot, nullptr);
    ASSERT_EQ(exits.lastSlot->ChestList.size(), 3u);
    EXPECT_EQ(exits.lastSlot->ChestList[0].ItemKey, "C7_1");
}

// The detail board of these cases hides achievements: (case, item on the board, what it grants).
TEST_F(SelectionTest, TheDetailBoardGrantsTheAchievementOfItsKey) {
    // Expected grants for one case and item. Rows one and three share a case and differ in the
    // item, which shows that the item is part of the key.
    struct Row {
        const char* caseId;
        int item;
        bool novel, lucky;
    };
    for (const Row& row : {Row{"0.2.0.0.3", 1, true, false}, Row{"0.2.0.0.1.2", 3, false, true},
                           Row{"0.2.0.0.3", 2, false, false}, Row{"C7", 1, false, false}}) {
        // Clears what the previous row stored; an achievement kept from row one would spoil the
        // expectation of row three.
        store.DeleteAll();
        WriteTemplate("Detect", BoardTemplate("Detect", row.caseId, {{1, false, 0}, {2, false, 0}, {3, false, 0}}));
        // The template has just been rewritten under the same name, so a cached copy would bring
        // back the previous row's case.
        Engine::TemplateLibrary::ClearCache();
        Engine::SceneObject& board = OpenBoard("Detect");
        UserProfile::Purchase(row.caseId, row.item);
        BoardOf(board).ShowBoard(row.item, "", 0, "", "");
        // The grant comes with the tap on the picture; showing the detail board is the step before
        // it.
        Tap(board, "Detail/Picture");
        EXPECT_EQ(UserProfile::IsArchivementGot(ARCHIVE_TYPE::TOLVANE), row.novel) << row.caseId << "_" << row.item;
        EXPECT_EQ(UserProfile::IsGotLuckyNumber(LUCKY_NUMBER::LUCKY_LIFT), row.lucky) << row.caseId << "_" << row.item;
        EXPECT_EQ(Shows(board, "Detail/Lucky"), row.lucky);
        headless.Run(1.6);
        EXPECT_FALSE(Shows(board, "Detail/Lucky")) << "the lucky object shakes, then hides";
        CloseWindow();
    }
}

TEST_F(SelectionTest, AClosedBoardLeavesNoListenerBehind) {
    // Listener counts of the signals and ad events watched here. They are compared as a whole, so
    // a listener left on one of them fails the test.
    const auto counts = [] {
        return std::vector<int32_t>{Stick::Signals::Get<ItemPurchaseSignal>().ListenerCount(),
                                    Stick::Signals::Get<CloseSlotForTutorial>().ListenerCount(),
                                    Stick::Signals::Get<OpenSlotCaseFromSelection>().ListenerCount(),
                                    Ads::IronSourceAdManager::Instance().OnRightItemHintReward.ListenerCount(),
                                    Ads::IronSourceAdManager::Instance().OnInterstitialAdClosedEvent.ListenerCount()};
    };
    const auto before = counts();
    SetInterstitialRate(1);
    ads.SetInterstitialReady(true);
    // Three rounds let a leak add up. In each, the window closes while a pick is still waiting for
    // its ad, and the ad closes afterwards, when no board should be listening.
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject& board = OpenBoard();
        Tap(board, "Items/Item1");  // waits for the interstitial, listening to it
        CloseWindow();
        ads.CloseShown();
    }
    EXPECT_EQ(counts(), before);
    EXPECT_THAT(exits.lines, IsEmpty()) << "an ad closing after the window went leaves nothing";
}

}  // namespace
}  // namespace Vorlund::Brackwater
