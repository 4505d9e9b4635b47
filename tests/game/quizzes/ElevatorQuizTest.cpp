#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/visual/Camera.h"
#include "game/quizzes/BrokenButton.h"
#include "game/quizzes/ElevatorQuiz.h"
#include "game/quizzes/QuizSection.h"
#include "tests/game/quizzes/QuizFixture.h"

namespace Vorlund::Brackwater {
namespace {

using ::testing::ElementsAre;

constexpr const char* BREAKER = "Window/Breaker";
constexpr const char* BUTTON = "Window/CallButton";
constexpr const char* RIGHT_TOOL = "Window/Tools/Screwdriver";

// The lift case whose board item opens the repair quiz; passing it moves the case on.
class ElevatorQuizTest : public QuizFixture {
protected:
    ElevatorQuizTest() {
        WriteTemplate("Lift", R"({ "name": "Lift", "components": [ { "type": "Case", "caseId": "Lift" } ],
          "children": [ { "name": "Script", "components": [ { "type": "QuizSection", "quiz": "Q2",
                            "nextEvent": [ "@:Case.AutoNext" ] } ] } ] })");
        WriteTemplate("Lift.0", R"({ "name": "Lift.0", "components": [ { "type": "Case", "caseId": "Lift.0" } ] })");
    }

    // The quiz popup, on top of the case window.
    Engine::SceneObject* Quiz() { return headless.world().Find("Q2"); }
    Engine::SceneObject& Part(const std::string& path) {
        Engine::SceneObject* found = Quiz() ? Quiz()->Find(path) : nullptr;
        if (!found) throw std::runtime_error("no quiz object " + path + ":\n" + log.Dump());
        return *found;
    }
    bool PartShows(const std::string& path) { return Part(path).ActiveInHierarchy(); }
    void TapPart(const std::string& path) { TapAt(Part(path).GetComponent<Engine::Graphic>()->ScreenRect().Center()); }

    void OpenQuiz() {
        OpenCase("Lift");
        Stick::Navigator::CurrentWindow()->Find("Script")->GetComponent<QuizSection>()->OpenQuizPopup();
        headless.Run(0.3);  // the popup has grown in
        ASSERT_NE(Quiz(), nullptr) << log.Dump();
    }

    Engine::Vector2 ScreenOf(const std::string& path) {
        const Engine::Vector3 at = Engine::Camera::Main()->WorldToScreenPoint(Part(path).transform.Position());
        return {at.x, at.y};
    }
    void TapWorld(const std::string& path) { TapAt(ScreenOf(path)); }
    // A finger picks the tool up a little off its middle and lets it go over the button.
    void DragOntoButton(const std::string& tool) {
        const Engine::Vector2 grip = ScreenOf(tool) + Engine::Vector2{6, 4};
        const Engine::Vector2 target = ScreenOf(BUTTON) + Engine::Vector2{6, 4};
        Engine::Input::PushPointerDown(grip);
        headless.Frame();
        for (int step = 1; step <= 4; ++step) {
            const float t = step / 4.0f;
            Engine::Input::PushPointerMove(grip + (target - grip) * t);
            headless.Frame();
        }
        Engine::Input::PushPointerUp(target);
        headless.Frame();
        headless.Frame();
    }
    bool Repaired() { return Part(BUTTON).GetComponent<BrokenButton>()->isOk; }
};

TEST_F(ElevatorQuizTest, PowerOffTheRightToolAndPowerOnWinAndTheCaseGoesOn) {
    OpenQuiz();
    EXPECT_THAT(QuizEvents("quiz_state"), ElementsAre(1));
    EXPECT_TRUE(PartShows("Window/Breaker/On"));
    TapWorld(BREAKER);
    EXPECT_TRUE(PartShows("Window/Breaker/Off"));
    EXPECT_FALSE(PartShows("Window/Breaker/On"));

    DragOntoButton(RIGHT_TOOL);
    EXPECT_NEAR(Part(RIGHT_TOOL).transform.Position().x, Part(BUTTON).transform.Position().x, 0.05)
        << "the tool follows the finger, keeping where it was gripped";
    EXPECT_TRUE(Repaired());
    EXPECT_FALSE(PartShows("Window/CallButton/Broken"));
    EXPECT_FALSE(PartShows("Window/Chip"));
    EXPECT_FALSE(PartShows("Canvas/Fail"));
    EXPECT_FALSE(PartShows("Canvas/Success")) << "not while the power is off";

    TapWorld(BREAKER);
    EXPECT_TRUE(PartShows("Canvas/Success"));
    EXPECT_FALSE(PartShows("Window/Tools"));
    EXPECT_THAT(QuizEvents("quiz_id"), ElementsAre(ElevatorQuiz::QUIZ_ID, ElevatorQuiz::QUIZ_ID));
    EXPECT_THAT(QuizEvents("quiz_state"), ElementsAre(1, 2));

    headless.Run(0.3);
    TapPart("Canvas/Success/Panel/Next");
    headless.Frame();
    EXPECT_EQ(CurrentWindow(), "Lift.0");
    EXPECT_FALSE(FailPanelShows()) << "the repair quiz has no fail panel";
}

struct WrongMove {
    const char* name;
    const char* tool;
    bool powerOff;
};

class ElevatorWrongMoveTest : public ElevatorQuizTest, public ::testing::WithParamInterface<WrongMove> {};

TEST_P(ElevatorWrongMoveTest, ShowsTheFailMarkForAMomentAndRepairsNothing) {
    const WrongMove& move = GetParam();
    OpenQuiz();
    const Engine::Vector3 rest = Part("Window").transform.localPosition;
    if (move.powerOff) TapWorld(BREAKER);
    DragOntoButton(move.tool);
    EXPECT_TRUE(PartShows("Canvas/Fail"));
    EXPECT_FALSE(Repaired());
    EXPECT_TRUE(PartShows("Window/CallButton/Broken"));

    headless.Run(ElevatorQuiz::FAIL_SHOW_TIME - 0.15);  // the drop's frames already count
    EXPECT_TRUE(PartShows("Canvas/Fail"));
    headless.Run(0.2);
    EXPECT_FALSE(PartShows("Canvas/Fail"));
    EXPECT_EQ(Part("Window").transform.localPosition.y, rest.y) << "the shaken window settles where it was";
    EXPECT_FALSE(FailPanelShows());
    EXPECT_FALSE(PartShows("Canvas/Success"));
}

INSTANTIATE_TEST_SUITE_P(Moves, ElevatorWrongMoveTest,
                         ::testing::Values(WrongMove{"RightToolWithThePowerOn", RIGHT_TOOL, false},
                                           WrongMove{"HammerWithThePowerOff", "Window/Tools/Hammer", true},
                                           WrongMove{"WrenchWithThePowerOn", "Window/Tools/Wrench", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ElevatorQuizTest, PowerOnBeforeTheRepairShowsNoSuccess) {
    OpenQuiz();
    TapWorld(BREAKER);
    TapWorld(BREAKER);
    EXPECT_TRUE(PartShows("Window/Breaker/On"));
    EXPECT_FALSE(PartShows("Canvas/Success"));
    EXPECT_THAT(QuizEvents("quiz_state"), ElementsAre(1));
}

}  // namespace
}  // namespace Vorlund::Brackwater
