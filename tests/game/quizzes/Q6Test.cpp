/*
 * Plays the quiz in which a sweeping bar has to be stopped inside a window three times, the window
 * narrowing at each stage. Ticks of zero length handle input without moving the bar, so a tap is
 * judged at the level the test has just read. A tap stops the bar; about two seconds later the
 * next stage starts, the success board shows or the fail panel comes up. The tests cover the
 * stages, both edges of the window, the sweep itself and taps made while the hero jumps.
 */
#include "game/quizzes/Q6Main.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/quizzes/Q6Box.h"
#include "game/quizzes/QuizSection.h"
#include "tests/game/quizzes/QuizFixture.h"
#include "tests/game/quizzes/WorldTap.h"

namespace Vorlund::Brackwater {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The real quiz opened over a roof case that goes on by itself once it is passed.
class Q6Test : public QuizFixture {
protected:
    Q6Test() {
        WriteTemplate("Roof", R"({ "name": "Roof", "components": [ { "type": "Case", "caseId": "Roof" } ],
          "children": [ { "name": "Script", "components": [
            { "type": "QuizSection", "quiz": "Q6", "nextEvent": [ "@:Case.AutoNext" ] } ] } ] })");
        WriteTemplate("Roof.0", R"({ "name": "Roof.0", "components": [ { "type": "Case", "caseId": "Roof.0" } ] })");
    }

    // The quiz has started and its bar stands at level 0.
    void OpenQuiz() {
        OpenCase("Roof");
        Stick::Navigator::CurrentWindow()->Find("Script")->GetComponent<QuizSection>()->OpenQuiz();
        // A tick of zero starts the quiz but leaves the bar at 0; an ordinary frame would already
        // have moved it.
        headless.world().Tick(0);
        ASSERT_NE(Popup(), nullptr) << log.Dump();
        ASSERT_EQ(Popup()->name, "Q6");
    }
    Q6Box& Box() { return *Object("Bar").GetComponent<Q6Box>(); }

    // A finger on the drawn bar, handled in a frame that moves nothing.
    void TapBar() {
        Engine::Input::Tap(DrawnAt(Object("Bar/Track")));
        headless.world().Tick(0);
    }
    // Waits for the bar to sweep into the middle of its window, then taps it.
    void TapInsideWindow() {
        // For the first window the middle is (35 + 65) / 2 = 50, so the tap waits for a level
        // between 48 and 52. The bar moves about 1.7 a frame and cannot step over that band; 240
        // frames bound the wait.
        const Q6Box& box = Box();
        const float middle = (box.minProgress + box.maxProgress) / 2;
        for (int frame = 0; frame < 240 && !(box.progress > middle - 2 && box.progress < middle + 2); ++frame)
            headless.Frame();
        TapBar();
    }
    float HeroX() { return Object("StickMan").transform.localPosition.x; }
};

TEST_F(Q6Test, ThreeTapsInsideTheNarrowingWindowsWinTwoSecondsAfterTheLast) {
    OpenQuiz();
    const float startX = HeroX();
    // Each stage takes 5 off both sides, so the middle stays at 50.
    const std::vector<std::pair<float, float>> windows = {{35, 65}, {40, 60}, {45, 55}};
    for (std::size_t stage = 0; stage < windows.size(); ++stage) {
        EXPECT_EQ(Box().Level, static_cast<int32_t>(stage));
        EXPECT_FLOAT_EQ(Box().minProgress, windows[stage].first);
        EXPECT_FLOAT_EQ(Box().maxProgress, windows[stage].second);
        // The marker's place follows the upper edge: at 65 it stands at 6.54 * 0.65, about 4.25.
        EXPECT_FLOAT_EQ(Object("Bar/Max").transform.localPosition.x, 6.54f * windows[stage].second / 100);
        TapInsideWindow();
        EXPECT_FALSE(Box().IsRunnable) << "the bar stops at the tap";
        // Checks at 1.9 s and 2.1 s after the tap enclose the two-second wait. The second run also
        // carries the quiz into the next stage, which the following pass reads.
        headless.Run(1.9);
        EXPECT_FALSE(Shows("Canvas/SuccessBoard"));
        headless.Run(0.2);
    }
    EXPECT_TRUE(Shows("Canvas/SuccessBoard"));
    EXPECT_EQ(Box().Level, 2) << "there is no fourth stage";
    EXPECT_FALSE(Box().IsRunnable);
    EXPECT_NEAR(HeroX(), startX + 3 * Q6Main::JUMP_DISTANCE, 1e-4) << "three gaps jumped";
    EXPECT_THAT(QuizEvents("quiz_id"), ElementsAre(6, 6));
    EXPECT_THAT(QuizEvents("quiz_state"), ElementsAre(1, 2));

    Tap("Canvas/SuccessBoard/Panel/Next");
    headless.Frame();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(CurrentWindow(), "Roof.0");
    EXPECT_THAT(fails.infos, IsEmpty());
}

TEST_F(Q6Test, ATapOutsideTheWindowDropsTheHeroAndFailsTwoSecondsLater) {
    OpenQuiz();
    headless.Frames(6);  // level 10, far below the window
    TapBar();
    headless.Run(1.9);
    EXPECT_FALSE(FailPanelShows());
    EXPECT_LT(Object("StickMan").transform.Position().y, -1.5f) << "he falls";
    headless.Run(0.2);
    // The space before the last underscore belongs to the expected text.
    EXPECT_THAT(fails.infos, ElementsAre("Q6_Q6_I thought it was easy _3"));
    ASSERT_TRUE(FailPanelShows());
    EXPECT_EQ(Fails().rewardMoney, Config::ACTION_QUIZ_REWARD_HEARTS);
    EXPECT_FALSE(Shows("Canvas/SuccessBoard"));
    EXPECT_THAT(QuizEvents("quiz_state"), ElementsAre(1));
}

TEST_F(Q6Test, TheWindowHoldsItsBothEdges) {
    struct Row {
        float seconds;  // of sweeping from level 0 before the tap
        bool right;
    };
    // The bar gains 100 a second, so 0.35 s stands exactly on the lower edge, 35, and still
    // passes, while 0.349 s gives 34.9 and fails; 65 and 65.1 do the same at the upper edge.
    for (const Row row : {Row{0.35f, true}, Row{0.349f, false}, Row{0.65f, true}, Row{0.651f, false}}) {
        OpenQuiz();
        // A single tick of the exact length, since whole frames could not reach these levels.
        headless.world().Tick(row.seconds);
        TapBar();
        EXPECT_FALSE(Box().IsRunnable) << "the bar stops at any tap";
        headless.Run(2.1);
        EXPECT_EQ(FailPanelShows(), !row.right) << row.seconds << " s of sweep";
        EXPECT_EQ(Box().Level, row.right ? 1 : 0) << row.seconds << " s of sweep";
        EndGame();
    }
}

TEST_F(Q6Test, TheBarSweepsBetweenEmptyAndFullOnceASecond) {
    OpenQuiz();
    const Engine::Transform& fill = Object("Bar/Fill").transform;
    float highest = 0, lowestAfterTop = 1000;
    for (int frame = 0; frame < 150; ++frame) {
        headless.Frame();
        highest = std::max(highest, fill.localScale.x);
        // The bar starts empty, so low values count only after frame 70, past the first top at
        // about one second.
        if (frame > 70) lowestAfterTop = std::min(lowestAfterTop, fill.localScale.x);
        ASSERT_GE(fill.localScale.x, 0.0f);
        ASSERT_LE(fill.localScale.x, Box().MAX_PROGRESS);
    }
    EXPECT_GT(highest, Box().MAX_PROGRESS * 0.97f) << "it fills";
    EXPECT_LT(lowestAfterTop, Box().MAX_PROGRESS * 0.03f) << "and empties again";
}

TEST_F(Q6Test, TapsWhileTheHeroJumpsDoNothing) {
    OpenQuiz();
    TapInsideWindow();
    // The four taps fall 0.4, 0.8, 1.2 and 1.6 s after the good one, all within the two-second
    // jump, and take no time themselves. The last 0.5 s brings the total to 2.1 s, when the second
    // stage is running.
    for (int i = 0; i < 4; ++i) {
        headless.Run(0.4);
        TapBar();
    }
    headless.Run(0.5);
    EXPECT_EQ(Box().Level, 1);
    EXPECT_TRUE(Box().IsRunnable);
    EXPECT_FALSE(FailPanelShows());
}

}  // namespace
}  // namespace Vorlund::Brackwater
