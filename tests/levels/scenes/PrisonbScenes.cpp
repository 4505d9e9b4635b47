#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/choices/ItemSelection.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// Where each card of the case's board leads, in the order of the cards.
std::function<void(SceneDriver&)> BoardLeadsTo(std::vector<std::string> targets) {
    return [targets = std::move(targets)](SceneDriver& driver) {
        const Case* window = driver.Window()->GetComponent<Case>();
        std::vector<std::string> found;
        for (const auto& card : driver.Object("Selection/Items").Children())
            if (const auto* item = card->GetComponent<ItemSelection>())
                found.push_back(Config::RetargetCase(window->GetCaseId() + "." + std::to_string(item->itemIndex)));
        EXPECT_EQ(found, targets);
    };
}

// The case a scene's own continuation opens (the window is gone by then).
std::function<void(SceneDriver&)> GoesOnTo(const std::string& caseId, const std::string& target) {
    return [caseId, target](SceneDriver&) { EXPECT_EQ(Config::RetargetCase(caseId + ".0"), target); };
}

// The variant the case hands on with its navigation, read while it plays.
std::function<void(SceneDriver&)> HandsOnVariant(int32_t variant) {
    return [variant](SceneDriver& driver) { EXPECT_EQ(driver.Window()->GetComponent<Case>()->Variant, variant); };
}

constexpr double FRAME = 1.0 / 60;
// A timed motion may take one frame more than its duration (its steps are summed in float),
// so scenes built of motions are given that frame.

SCENE_ROWS(Prisonb){
    {.caseId = "C11", .outcome = "next 0", .at = 3.5, .check = GoesOnTo("C11", "C11.0")},
    {.caseId = "C11.0", .outcome = "next 0", .at = 1.5, .check = GoesOnTo("C11.0", "C11.0.0")},
    {.caseId = "C11.0.0", .outcome = "board", .at = 1.0, .check = BoardLeadsTo({"C12", "C13", "C11.0.0.3"})},
    {.caseId = "0.2.0.0.1.1", .outcome = "board", .at = 1.0,
     .check = BoardLeadsTo({"0.2.0.0.1.1.1", "0.2.0.0.1.1.2"})},
    {.caseId = "C38", .outcome = "board", .at = 1.0, .check = BoardLeadsTo({"C38.1", "C38.2"})},
    {.caseId = "C38.1", .outcome = "next 0", .at = 2.4, .check = GoesOnTo("C38.1", "C1.0")},
    {.caseId = "C38.2", .outcome = "next 0", .at = 1.0, .act = HandsOnVariant(2), .check = GoesOnTo("C38.2", "C16")},
    {.caseId = "C14", .outcome = "board", .at = 3.2 + FRAME,
     .act = HandsOnVariant(1),
     .check =
         [](SceneDriver& driver) {
             BoardLeadsTo({"C15", "C16"})(driver);
             EXPECT_FALSE(driver.Shows("Doors"));
         }},
    {.caseId = "0.2.0.0.1", .outcome = "board", .at = 3.2 + FRAME,
     .check =
         [](SceneDriver& driver) {
             BoardLeadsTo({"0.2.0.0.1.1", "0.2.0.0.1.2"})(driver);
             EXPECT_FALSE(driver.Shows("Doors"));
         }},
    {.caseId = "C36", .outcome = "board", .at = 2.8 + FRAME, .check = BoardLeadsTo({"C0", "C7"})},
    {.caseId = "0.2.0.0", .outcome = "board", .at = 2.8 + FRAME,
     .check = BoardLeadsTo({"0.2.0.0.1", "0.2.0.0.2", "0.2.0.0.3"})},
    {.caseId = "0.2", .outcome = "next 0", .at = 3.5 + FRAME, .check = GoesOnTo("0.2", "0.2.0")},
    {.caseId = "C13", .outcome = "next 0", .at = 4.6, .check = GoesOnTo("C13", "C13.0")},
    // The eyes light up one after the other: the hero's at 3 s, the rat's at 6 s.
    {.caseId = "0.1", .outcome = "next 0", .at = 11.0 + FRAME,
     .act =
         [](SceneDriver& driver) {
             driver.Run(2.9);
             EXPECT_FALSE(driver.Shows("StickManEyes"));
             driver.Run(0.2);
             EXPECT_TRUE(driver.Shows("StickManEyes"));
             EXPECT_FALSE(driver.Shows("RatEyes"));
             driver.Run(3.0);
             EXPECT_TRUE(driver.Shows("RatEyes"));
         },
     .check = GoesOnTo("0.1", "0.1.0")},
};

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
