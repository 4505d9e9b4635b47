/*
 * Plays the cloud case with a simulated finger and checks the win, its race with the time-out, the
 * quiz hint and the quiz log. The fixture opens the case afresh for each test, and DragOntoMain
 * feeds pointer events a frame at a time and reports when the black cloud first showed. Tests that
 * need the win drag clouds 1 to 4 in turn, then run the same driver on to the outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/visual/Camera.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/profile/UserProfile.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

constexpr double FRAME = Engine::World::FIXED_STEP;

// Counts hide signals for as long as it lives. It registers under its own address, so a copy would
// never be registered yet would still try to remove itself; hence no copying.
struct QuizHints {
    QuizHints() { Stick::Signals::Get<HideQuizHintSignal>().AddListener(this, &QuizHints::Hidden); }
    ~QuizHints() { Stick::Signals::Get<HideQuizHintSignal>().RemoveListener(this, &QuizHints::Hidden); }
    QuizHints(const QuizHints&) = delete;
    QuizHints& operator=(const QuizHints&) = delete;
    void Hidden() { ++hidden; }
    int hidden = 0;
};

class Case34ControllerTest : public ::testing::Test {
protected:
    Case34ControllerTest() { scene.Open("C34"); }

    // Drags a small cloud by the finger from where it is drawn onto the main cloud, beside
    // its middle; the time the black cloud came, if it did.
    double DragOntoMain(int cloud) {
        // Each cloud gets its own quarter around the main cloud's middle, so they overlap the main
        // one without all landing on one spot. The index is cloud - 1, so cloud must be 1 to 4.
        const Engine::Vector2 offsets[] = {{-0.6f, 0.4f}, {0.6f, 0.4f}, {-0.6f, -0.4f}, {0.6f, -0.4f}};
        const Engine::Vector3 main = scene.Object("WhiteClouds/Main").transform.Position();
        const Engine::Vector2 offset = offsets[cloud - 1];
        const Engine::Vector3 to =
            Engine::Camera::Main()->WorldToScreenPoint({main.x + offset.x, main.y + offset.y, main.z});
        const Engine::Vector2 from = scene.ScreenOf("WhiteClouds/Cloud" + std::to_string(cloud));
        constexpr int STEPS = 10;
        // Stays -1 if the black cloud is not seen during the moves. Only the first sighting is
        // kept, and the frame after the release is not looked at.
        double rain = -1;
        Engine::Input::PushPointerDown(from);
        scene.Frame();
        for (int i = 1; i <= STEPS; ++i) {
            const float t = static_cast<float>(i) / STEPS;
            Engine::Input::PushPointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            scene.Frame();
            if (rain < 0 && scene.Shows("BlackCloud")) rain = scene.Time();
        }
        Engine::Input::PushPointerUp({to.x, to.y});
        scene.Frame();
        return rain;
    }
    size_t QuizEvents() { return scene.Analytics().Events("quiz").size(); }

    SceneDriver scene;
};

// The main cloud counts what overlaps it: three clouds do nothing, the fourth brings the
// black cloud, and the case succeeds 9 s later; the time-out then finds the result decided.
TEST_F(Case34ControllerTest, AllFourCloudsOnTheMainOneBringTheRainAndTheSuccess) {
    for (int cloud = 1; cloud <= 3; ++cloud) DragOntoMain(cloud);
    scene.Run(0.5);
    EXPECT_FALSE(scene.Shows("BlackCloud"));
    EXPECT_TRUE(scene.Shows("Ui/Question"));
    const double joined = DragOntoMain(4);
    ASSERT_GT(joined, 0);
    EXPECT_TRUE(scene.Shows("BlackCloud"));
    EXPECT_FALSE(scene.Shows("WhiteClouds"));
    EXPECT_FALSE(scene.Shows("Ui/Question"));
    const SceneOutcome* outcome = scene.RunToOutcome(30);
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->kind, "success");
    EXPECT_NEAR(outcome->at, joined + 9, FRAME + 1e-6);
    EXPECT_TRUE(scene.Shows("Happy"));
    EXPECT_TRUE(scene.Shows("WetField"));
    EXPECT_FALSE(scene.Shows("DryField"));
    EXPECT_EQ(UserProfile::GetUserLevel(), 17);
    // Run takes a duration, so the time already spent is subtracted to stop at 125 s, past the 120
    // s limit.
    scene.Run(125 - scene.Time());
    EXPECT_EQ(scene.Outcomes().size(), 1u) << "no time-out after the win";
}

TEST_F(Case34ControllerTest, JoiningTheCloudsJustBeforeTheTimeOutWins) {
    for (int cloud = 1; cloud <= 3; ++cloud) DragOntoMain(cloud);
    // A drag takes 12 frames: one for the press, ten for the moves, one for the release. Starting
    // 12 frames before 119.9 s ends it just under the limit, while the success 9 s after the
    // joining falls beyond it.
    scene.Run(119.9 - 12 * FRAME - scene.Time());
    DragOntoMain(4);
    ASSERT_LT(scene.Time(), 120);
    const SceneOutcome* outcome = scene.RunToOutcome(135);
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->kind, "success");
    EXPECT_EQ(scene.Outcomes().size(), 1u);
}

TEST_F(Case34ControllerTest, EveryPressOnACloudHidesTheQuizHint) {
    QuizHints hints;
    // Both ends are the same point, so the cloud is pressed without being carried anywhere and the
    // count comes from the press alone.
    scene.Drag(scene.ScreenOf("WhiteClouds/Cloud1"), scene.ScreenOf("WhiteClouds/Cloud1"), 1);
    scene.Drag(scene.ScreenOf("WhiteClouds/Cloud2"), scene.ScreenOf("WhiteClouds/Cloud2"), 1);
    EXPECT_EQ(hints.hidden, 2);
}

TEST_F(Case34ControllerTest, TheQuizIsLoggedWhenItStartsAndWhenItIsWon) {
    scene.Frame();
    EXPECT_EQ(QuizEvents(), 1u);
    for (int cloud = 1; cloud <= 4; ++cloud) DragOntoMain(cloud);
    ASSERT_NE(scene.RunToOutcome(30), nullptr);
    const auto events = scene.Analytics().Events("quiz");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].Parameters, (std::vector<Analytics::EventParameter>{{"quiz_id", int64_t{1}}, {"quiz_state", int64_t{2}}}));
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
