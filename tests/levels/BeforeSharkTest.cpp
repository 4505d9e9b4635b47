#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "levels/common/TapHint.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

constexpr double FRAME = Engine::World::FIXED_STEP;
constexpr Engine::Vector2 OPEN_SEA{360, 1000};  // a press on the water, away from everything

// The player has 3.5 s: a press anywhere before brings the board, after it the shark lunges
// (0.2 s) and the fail comes a second later.
TEST(BeforeSharkTest, APressBeforeThreeAndAHalfSecondsBringsTheBoardAfterItTheShark) {
    struct Press {
        double at;
        const char* outcome;
        double outcomeAt;
    };
    for (const Press press : {Press{3.4, "board", 3.4}, Press{3.6, "fail shark", 4.7}}) {
        SCOPED_TRACE(press.at);
        SceneDriver scene;
        scene.Open("C25.0");
        scene.Run(press.at - FRAME);
        scene.TapAt(OPEN_SEA);
        const SceneOutcome* outcome = scene.RunToOutcome(8);
        ASSERT_NE(outcome, nullptr);
        EXPECT_EQ(outcome->kind, press.outcome);
        EXPECT_NEAR(outcome->at, press.outcomeAt, FRAME + 1e-6);
        scene.Run(3);
        EXPECT_EQ(scene.Outcomes().size(), 1u) << "the board and the shark exclude each other";
    }
}

TEST(BeforeSharkTest, TheHintPulsesThreeTimesAtMostAndStopsWithTheBoard) {
    struct Run {
        double pressAt;  // 0: no press
        int32_t pulses;
    };
    for (const Run run : {Run{0, 3}, Run{2.2, 2}, Run{1.0, 1}}) {
        SCOPED_TRACE(run.pressAt);
        SceneDriver scene;
        scene.Open("0.2.0.0.3.2.0.0.0");
        if (run.pressAt > 0) {
            scene.Run(run.pressAt);
            scene.TapAt(OPEN_SEA);
        }
        scene.Run(6);
        EXPECT_EQ(scene.Window()->GetComponent<TapHint>()->PulseCount(), run.pulses);
    }
}

// The press that picks an item goes down anywhere too; it must not bring the hidden board back.
TEST(BeforeSharkTest, AfterAPickTheBoardStaysHidden) {
    SceneDriver scene;
    scene.Open("C25.0");
    scene.Run(1);
    scene.TapAt(OPEN_SEA);
    ASSERT_TRUE(scene.Shows("Selection"));
    scene.Tap("Selection/Items/Item2");
    scene.Frame();
    EXPECT_FALSE(scene.Shows("Selection"));
    scene.TapAt(OPEN_SEA);
    EXPECT_FALSE(scene.Shows("Selection"));
    scene.Run(2);
    ASSERT_EQ(scene.Outcomes().size(), 2u);
    EXPECT_EQ(scene.Outcomes()[1].kind, "next 2");
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
