#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SceneObject.h"
#include "game/flow/Config.h"
#include "framework/navigation/Navigator.h"
#include "levels/island/ForestRunning.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

struct Pick {
    std::string caseId;
    int32_t item;
    std::string target;  // where the story sends this choice
    bool runs;           // the pick starts the jungle run (the window hides for it)
};

void PrintTo(const Pick& pick, std::ostream* out) { *out << pick.caseId << " item " << pick.item; }

class BoardPick : public ::testing::TestWithParam<Pick> {};

// A pick plays its last action at once and leaves after the item's delay, to the story's case.
TEST_P(BoardPick, LeadsToTheStoryCaseAfterItsDelay) {
    const Pick& pick = GetParam();
    SceneDriver scene;
    scene.Open(pick.caseId);
    ASSERT_NE(scene.RunToOutcome(3.0), nullptr) << scene.Log().Dump();
    scene.Tap("Selection/Items/Item" + std::to_string(pick.item));
    const double pickedAt = scene.Time() - Engine::World::FIXED_STEP;  // the tap's frame counts
    // Hidden for the run popup, which covers the board's delay.
    EXPECT_EQ(scene.Window()->ActiveSelf(), !pick.runs);
    const Engine::SceneObject* popup = Stick::Navigator::CurrentPopup();
    EXPECT_EQ(popup ? popup->name : "", pick.runs ? "ForestRunning" : "");

    const auto leaves = [&scene] { return scene.Outcomes().back().kind.rfind("next", 0) == 0; };
    while (!leaves() && scene.Time() < pickedAt + 6) scene.Frame();
    ASSERT_TRUE(leaves()) << scene.Log().Dump();
    const SceneOutcome* next = &scene.Outcomes().back();
    EXPECT_EQ(next->kind, "next " + std::to_string(pick.item));
    EXPECT_NEAR(next->at - pickedAt, pick.runs ? 4.5 : 1.0, 2 * Engine::World::FIXED_STEP);
    EXPECT_EQ(Config::RetargetCase(pick.caseId + "." + std::to_string(pick.item)), pick.target);
}

INSTANTIATE_TEST_SUITE_P(Sea, BoardPick,
                         ::testing::Values(Pick{"0.2.0.0.3", 1, "0.2.0.0.3.1", false},
                                           Pick{"0.2.0.0.3", 2, "0.2.0.0.3.2", false},
                                           Pick{"C40.0.0.0", 1, "C42", true}, Pick{"C40.0.0.0", 2, "C41", true},
                                           Pick{"C41", 1, "C52", true}, Pick{"C41", 2, "C22.0", true},
                                           Pick{"C44", 1, "C46", true}, Pick{"C44", 2, "C45", true},
                                           Pick{"C44", 3, "C49", true}, Pick{"C45", 1, "C47", true},
                                           Pick{"C45", 2, "C50", true}, Pick{"C45", 3, "C28", true},
                                           Pick{"C46", 1, "C49", true}, Pick{"C46", 2, "C47", true},
                                           Pick{"C46", 3, "C44", true}, Pick{"C47", 1, "C28", true},
                                           Pick{"C47", 2, "C50", true}, Pick{"C47", 3, "C45", true},
                                           Pick{"C47", 4, "C48", true}, Pick{"C48", 1, "C45", true},
                                           Pick{"C48", 2, "C44", true}, Pick{"C48", 3, "C46", true},
                                           Pick{"C48", 4, "C51", true}));

// The natives take their tribe's paint when the scene starts, and those who chase him through
// the jungle wear the same.
TEST(NativesCaseTest, TheNativesAndTheirChasersWearTheTribesColour) {
    for (const auto& [caseId, colour] :
         {std::pair{"C40.0.0.0", ForestRunning::GREEN}, std::pair{"C41", ForestRunning::RED}}) {
        SceneDriver scene;
        scene.Open(caseId);
        scene.Frame();
        EXPECT_EQ(scene.Object("Native").GetComponent<Engine::SkeletonAnimation>()->GetColor(), colour) << caseId;
        scene.Run(1.0);
        scene.Tap("Selection/Items/Item2");
        ASSERT_NE(Stick::Navigator::CurrentPopup(), nullptr) << caseId;
        EXPECT_EQ(scene.Object("Runners/Native1").GetComponent<Engine::SkeletonAnimation>()->GetColor(), colour)
            << caseId;
    }
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
