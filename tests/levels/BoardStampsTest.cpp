#include <gtest/gtest.h>

#include <string>

#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/choices/ItemOutcomes.h"
#include "game/flow/Case.h"
#include "levels/prison/StickController.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// Board stamps played through the real windows: a card is picked, the story plays on to the
// pick's outcome, and the board shown again marks the card for what it led to.
class BoardStampsTest : public ::testing::Test {
protected:
    // Opens the case and plays it to its board (the shot case needs its hero's tap first).
    void OpenBoard(const std::string& caseId) {
        driver.Open(caseId);
        if (caseId == "C1.0") {
            auto* hero = driver.Object("StickMan").GetComponent<StickController>();
            while (hero->Lock && driver.Time() < 10) driver.Frame();
            driver.Tap("StickMan");
        }
        while (!driver.Shows(std::string(Case::SELECTION_CHILD)) && driver.Time() < 10) driver.Frame();
        ASSERT_TRUE(driver.Shows(std::string(Case::SELECTION_CHILD))) << caseId;
        driver.Run(0.5);  // the board's entrance
    }
    std::string Heard() const {
        std::string heard;
        for (const auto& o : driver.Outcomes()) heard += o.kind + " @" + std::to_string(o.at) + "; ";
        return heard + "in " + driver.Window()->name;
    }
    std::string Card(int item) const { return "Selection/Items/Item" + std::to_string(item); }
    // Picks the card and plays on until an outcome that starts with `outcome`.
    void PickAndPlay(int item, const std::string& outcome, double timeout) {
        const std::size_t seen = driver.Outcomes().size();
        driver.Tap(Card(item));
        const double until = driver.Time() + timeout;
        auto reached = [&] {
            for (std::size_t i = seen; i < driver.Outcomes().size(); ++i)
                if (driver.Outcomes()[i].kind.rfind(outcome, 0) == 0) return true;
            return false;
        };
        while (driver.Time() < until && !reached()) driver.Frame();
        ASSERT_TRUE(reached()) << outcome << ", heard " << Heard();
        driver.Run(1.0);
    }

    SceneDriver driver;
};

TEST_F(BoardStampsTest, ACardIsStampedForItsFailAndTickedWhenItLedOn) {
    struct Row {
        const char* caseId;
        int item;
        const char* outcome;  // what the pick comes to
        double timeout;
        bool failed, ledOn;
    };
    const Row rows[] = {
        {"C1.0", 2, "fail smk", 30, true, false},    // the case's own scene fails after the pick
        {"C0", 3, "fail", 60, true, false},          // the target case fails
        {"C0", 2, "next 0", 20, false, true},        // the target case goes on
        {"C1.0", 1, "next 0", 20, false, true},      // the scene goes on to the next board
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.caseId) + " item " + std::to_string(row.item));
        OpenBoard(row.caseId);
        EXPECT_FALSE(driver.Shows(Card(row.item) + "/Stamp"));
        EXPECT_FALSE(driver.Shows(Card(row.item) + "/Tick"));
        PickAndPlay(row.item, row.outcome, row.timeout);
        if (row.ledOn) driver.Run(5);  // the next case's board, its own navigation or a fail of its own
        EXPECT_EQ(ItemOutcomes::HasFailed(row.caseId, row.item), row.failed) << Heard();

        OpenBoard(row.caseId);
        EXPECT_EQ(driver.Shows(Card(row.item) + "/Stamp"), row.failed);
        EXPECT_EQ(driver.Shows(Card(row.item) + "/Tick"), !row.failed && row.ledOn);
    }
}

TEST_F(BoardStampsTest, LeavingForHomeBeforeThePickCameToAnythingMarksNothing) {
    OpenBoard("C0");
    driver.Tap(Card(2));
    driver.Run(1.0);  // the sink drain case opens, and is left before it goes on
    Stick::Signals::Get<HomeSignal>().Dispatch();
    driver.Run(0.5);
    OpenBoard("C1.0");  // another case's board is no outcome of the abandoned pick
    EXPECT_EQ(ItemOutcomes::Get("C0", 2), 0);
    OpenBoard("C0");
    EXPECT_FALSE(driver.Shows(Card(2) + "/Tick"));
}

TEST_F(BoardStampsTest, TheSettingHidesTheStampsAndARetryIsNoProgress) {
    OpenBoard("C1.0");
    PickAndPlay(2, "fail smk", 30);
    // The fail panel's retry shows the same board again: the fail stays the card's only outcome.
    OpenBoard("C1.0");
    EXPECT_FALSE(ItemOutcomes::HasLedOn("C1.0", 2));
    EXPECT_TRUE(driver.Shows(Card(2) + "/Stamp"));

    ItemOutcomes::SetStampsOn(false);
    OpenBoard("C1.0");
    EXPECT_FALSE(driver.Shows(Card(2) + "/Stamp"));
    EXPECT_TRUE(ItemOutcomes::HasFailed("C1.0", 2)) << "switched off, the record stays";
    ItemOutcomes::SetStampsOn(true);
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
