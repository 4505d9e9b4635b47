/*
 * Plays the lift repair quiz with pointer input in a headless world and checks the marks it shows,
 * the events it logs and the case it leads to. The fixture writes a small case whose section opens
 * the quiz, and its helpers turn object paths into screen points for taps and drags. A win needs
 * an order: breaker off, right tool dropped on the button, breaker on again. The parameterised
 * suite breaks that order or picks the wrong tool, and the remaining tests cover overlapping
 * failures and power restored with nothing repaired.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/quizzes/BrokenButton.h"
#include "game/quizzes/ElevatorQuiz.h"
#include "game/quizzes/QuizSection.h"
#include "tests/game/quizzes/QuizFixture.h"
#include "tests/game/quizzes/WorldTap.h"

namespace Vorlund::Brackwater {
namespace {

using ::testing::ElementsAre;

// These paths are looked up from the popup's root while a popup is open, so they resolve only
// after OpenQuiz.
constexpr const char* BREAKER = "Window/Breaker";
constexpr const char* BUTTON = "Window/CallButton";
constexpr const char* RIGHT_TOOL = "Window/Tools/Screwdriver";

// The lift case whose board item opens the repair quiz; passing it moves the case on.
class ElevatorQuizTest : public QuizFixture {
protected:
    // Both templates must exist before OpenCase loads them: "Lift" holds the section, and "Lift.0"
    // is where Case.AutoNext arrives after a win.
    ElevatorQuizTest() {
        WriteTemplate("Lift", R"({ "name": "Lift", "components": [ { "type": "Case", "caseId": "Lift" } ],
          "children": [ { "name": "Script", "components": [ { "type": "QuizSection", "quiz": "Q2",
                            "nextEvent": [ "@:Case.AutoNext" ] } ] } ] })");
        WriteTemplate("Lift.0", R"({ "name": "Lift.0", "components": [ { "type": "Case", "caseId": "Lift.0" } ] })");
    }

    void OpenQuiz() {
        OpenCase("Lift");
        Stick::Navigator::CurrentWindow()->Find("Script")->GetComponent<QuizSection>()->OpenQuizPopup();
        headless.Run(0.3);  // the popup has grown in
        ASSERT_NE(Popup(), nullptr) << log.Dump();
    }

    Engine::Vector2 ScreenOf(const std::string& path) { return DrawnAt(Object(path)); }
    void TapWorld(const std::string& path) { TapAt(ScreenOf(path)); }
    // A finger picks the tool up a little off its middle and lets it go over the button.
    void DragOntoButton(const std::string& tool) {
        // The same offset is added to grip and target, so a tool that keeps its grip ends with its
        // origin on the button's origin.
        const Engine::Vector2 grip = ScreenOf(tool) + Engine::Vector2{6, 4};
        const Engine::Vector2 target = ScreenOf(BUTTON) + Engine::Vector2{6, 4};
        Engine::Input::PushPointerDown(grip);
        headless.Frame();
        // The path is walked at t = 0.25, 0.5, 0.75 and 1, with a frame for each move so that the
        // game sees a drag and not one jump. The whole drag takes seven frames, which the timed
        // checks below have to allow for.
        for (int step = 1; step <= 4; ++step) {
            const float t = step / 4.0f;
            Engine::Input::PushPointerMove(grip + (target - grip) * t);
            headless.Frame();
        }
        Engine::Input::PushPointerUp(target);
        headless.Frame();
        headless.Frame();
    }
    bool Repaired() { return Object(BUTTON).GetComponent<BrokenButton>()->isOk; }
};

TEST_F(ElevatorQuizTest, PowerOffTheRightToolAndPowerOnWinAndTheCaseGoesOn) {
    OpenQuiz();
    // State 1 is logged on opening; state 2 joins it only at the win.
    EXPECT_THAT(QuizEvents("quiz_state"), ElementsAre(1));
    EXPECT_TRUE(Shows("Window/Breaker/On"));
    TapWorld(BREAKER);
    EXPECT_TRUE(Shows("Window/Breaker/Off"));
    EXPECT_FALSE(Shows("Window/Breaker/On"));

    DragOntoButton(RIGHT_TOOL);
    EXPECT_NEAR(Object(RIGHT_TOOL).transform.Position().x, Object(BUTTON).transform.Position().x, 0.05)
        << "the tool follows the finger, keeping where it was gripped";
    EXPECT_TRUE(Repaired());
    EXPECT_FALSE(Shows("Window/CallButton/Broken"));
    EXPECT_FALSE(Shows("Window/Chip"));
    EXPECT_FALSE(Shows("Canvas/Fail"));
    EXPECT_FALSE(Shows("Canvas/Success")) << "not while the power is off";

    // The repair is already done here, so this second breaker tap alone brings the success board.
    TapWorld(BREAKER);
    EXPECT_TRUE(Shows("Canvas/Success"));
    EXPECT_FALSE(Shows("Window/Tools"));
    EXPECT_THAT(QuizEvents("quiz_id"), ElementsAre(ElevatorQuiz::QUIZ_ID, ElevatorQuiz::QUIZ_ID));
    EXPECT_THAT(QuizEvents("quiz_state"), ElementsAre(1, 2));

    headless.Run(0.3);
    Tap("Canvas/Success/Panel/Next");
    headless.Frame();
    EXPECT_EQ(CurrentWindow(), "Lift.0");
    EXPECT_FALSE(FailPanelShows()) << "the repair quiz has no fail panel";
}

// One losing move: the name becomes the test's suffix, and powerOff says whether the breaker is
// tapped before the drag.
struct WrongMove {
    const char* name;
    const char* tool;
    bool powerOff;
};

class ElevatorWrongMoveTest : public ElevatorQuizTest, public ::testing::WithParamInterface<WrongMove> {};

TEST_P(ElevatorWrongMoveTest, ShowsTheFailMarkForAMomentAndRepairsNothing) {
    const WrongMove& move = GetParam();
    OpenQuiz();
    // Taken before the drag, because a failure shakes the window and a later reading could catch
    // it displaced.
    const Engine::Vector3 rest = Object("Window").transform.localPosition;
    if (move.powerOff) TapWorld(BREAKER);
    DragOntoButton(move.tool);
    EXPECT_TRUE(Shows("Canvas/Fail"));
    EXPECT_FALSE(Repaired());
    EXPECT_TRUE(Shows("Window/CallButton/Broken"));

    // Two frames, about 0.03 s, have passed since the release, so this check falls roughly 0.12 s
    // before the mark's time is up and the next one, 0.2 s later, about 0.08 s after it.
    headless.Run(ElevatorQuiz::FAIL_SHOW_TIME - 0.15);  // the drop's frames already count
    EXPECT_TRUE(Shows("Canvas/Fail"));
    headless.Run(0.2);
    EXPECT_FALSE(Shows("Canvas/Fail"));
    EXPECT_EQ(Object("Window").transform.localPosition.y, rest.y) << "the shaken window settles where it was";
    EXPECT_FALSE(FailPanelShows());
    EXPECT_FALSE(Shows("Canvas/Success"));
}

// The rows cover a right tool with the wrong power, a wrong tool with the right power, and both
// wrong. GoogleTest needs the generated names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Moves, ElevatorWrongMoveTest,
                         ::testing::Values(WrongMove{"RightToolWithThePowerOn", RIGHT_TOOL, false},
                                           WrongMove{"HammerWithThePowerOff", "Window/Tools/Hammer", true},
                                           WrongMove{"WrenchWithThePowerOn", "Window/Tools/Wrench", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each failure shows its mark for the whole time, and overlapping shakes leave the window
// where it was rather than where the first shake had moved it.
TEST_F(ElevatorQuizTest, AFailureDuringAnotherKeepsItsMarkAndTheWindowSettles) {
    OpenQuiz();
    const Engine::Vector3 rest = Object("Window").transform.localPosition;
    DragOntoButton("Window/Tools/Hammer");
    headless.Run(0.4);
    DragOntoButton("Window/Tools/Wrench");
    // By the next check the first failure is about 0.4 s older than FAIL_SHOW_TIME, so a hide
    // still pending from it would already have taken the second failure's mark away.
    headless.Run(ElevatorQuiz::FAIL_SHOW_TIME - 0.15);
    EXPECT_TRUE(Shows("Canvas/Fail"));
    headless.Run(0.2);
    EXPECT_FALSE(Shows("Canvas/Fail"));
    EXPECT_EQ(Object("Window").transform.localPosition.y, rest.y);
}

TEST_F(ElevatorQuizTest, PowerOnBeforeTheRepairShowsNoSuccess) {
    OpenQuiz();
    // The first tap turns the power off and the second turns it on again, with the button still
    // broken.
    TapWorld(BREAKER);
    TapWorld(BREAKER);
    EXPECT_TRUE(Shows("Window/Breaker/On"));
    EXPECT_FALSE(Shows("Canvas/Success"));
    EXPECT_THAT(QuizEvents("quiz_state"), ElementsAre(1));
}

}  // namespace
}  // namespace Vorlund::Brackwater
