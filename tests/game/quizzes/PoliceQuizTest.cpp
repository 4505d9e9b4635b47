/*
 * Plays the police quiz from the opening of its case through the countdown to a win or a loss,
 * tapping policemen where they are drawn on a turning ring. OpenQuiz stores the quiz component,
 * RunCountdown then steps to the frame in which play begins, and the timed tests measure from
 * there. Each tap runs one frame, so shots use up playing time. Static Config switches are changed
 * by two tests and put back afterwards, since they outlive the fixture.
 */
#include "game/quizzes/PoliceQuiz.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/visual/Text.h"
#include "game/quizzes/QFiveStickman.h"
#include "game/quizzes/QuizPoliceMan.h"
#include "tests/game/quizzes/QuizFixture.h"
#include "tests/game/quizzes/WorldTap.h"

namespace Vorlund::Brackwater {
namespace {

using ::testing::ElementsAre;

// The time from opening to play is the sum of the three countdown phases; RunCountdown checks it
// against the world clock.
constexpr double COUNTDOWN = ActionQuiz::READY_LEAD_IN + ActionQuiz::READY_TIME + ActionQuiz::FIGHT_TIME;

// The store case opens the police quiz as it starts; its board follows a win.
class PoliceQuizTest : public QuizFixture {
protected:
    // The switch is static, so it is cleared even when a test stops early and cannot turn later
    // tests into wins.
    ~PoliceQuizTest() override { Config::IS_ALWAYS_QUIZ_WIN = false; }

    void OpenQuiz() {
        OpenCase("C37");
        ASSERT_NE(Popup(), nullptr) << log.Dump();
        ASSERT_EQ(Popup()->name, "Q5");
        quiz = Popup()->GetComponent<PoliceQuiz>();
        ASSERT_NE(quiz, nullptr);
    }
    // Up to the frame in which play begins, which is where the two seconds count from.
    void RunCountdown() {
        // The extra half second ends the loop if play never begins, and the assertion then reports
        // it. The start may be off by one and a half frames, 0.025 s, because time moves in whole
        // frames.
        const double start = headless.world().Time();
        while (!quiz->IsPlaying() && headless.world().Time() - start < COUNTDOWN + 0.5) headless.Frame();
        ASSERT_TRUE(quiz->IsPlaying());
        EXPECT_NEAR(headless.world().Time() - start, COUNTDOWN, 1.5 / 60);
    }

    Engine::SceneObject& Police(int number) { return Object("Ring/Police" + std::to_string(number)); }
    // The position is worked out anew for each tap, since the ring carries the policemen on
    // between frames.
    void TapPolice(int number) { TapAt(DrawnAt(Police(number))); }
    // A policeman who was shot is inactive, so counting the active ones of numbers 1 to 6 gives
    // those still standing.
    int Standing() {
        int standing = 0;
        for (int i = 1; i <= 6; ++i) standing += Police(i).ActiveSelf() ? 1 : 0;
        return standing;
    }

    // Belongs to the open popup and is set again by each OpenQuiz; it must not be used once that
    // popup has closed.
    PoliceQuiz* quiz = nullptr;
};

TEST_F(PoliceQuizTest, ShootingEveryPolicemanInTimeWinsAndTheBoardFollows) {
    OpenQuiz();
    EXPECT_EQ(Object("Canvas/Goal/Text").GetComponent<Engine::Text>()->text, "You have 2 seconds");
    RunCountdown();
    EXPECT_FALSE(Shows("Canvas/Ready"));
    ASSERT_TRUE(quiz->IsPlaying());
    // Five taps take five frames, about 0.08 s of the two seconds.
    for (int i = 1; i <= 5; ++i) TapPolice(i);
    EXPECT_EQ(Standing(), 1);
    EXPECT_FALSE(Shows("Canvas/Success"));
    TapPolice(6);
    EXPECT_TRUE(Shows("Canvas/Success")) << "the last one down wins at once";
    EXPECT_FALSE(Shows("Canvas/Goal"));
    EXPECT_THAT(QuizEvents("quiz_id"), ElementsAre(5, 5));
    EXPECT_THAT(QuizEvents("quiz_state"), ElementsAre(1, 2));

    headless.Run(2.5);
    EXPECT_FALSE(FailPanelShows()) << "time running out after a win changes nothing";
    Tap("Canvas/Success/Board/Next");
    headless.Frame();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(CurrentWindow(), "C37");
    EXPECT_TRUE(WindowShows());
    EXPECT_TRUE(Stick::Navigator::CurrentWindow()->Find("Selection")->ActiveSelf()) << "the hiding places";
}

TEST_F(PoliceQuizTest, PolicemenLeftStandingWhenTimeIsUpFireAndTheQuizIsLost) {
    OpenQuiz();
    RunCountdown();
    TapPolice(2);
    // The tap has already used a frame, so running the full limit passes the deadline.
    headless.Run(PoliceQuiz::QUIZ_TIME_LIMIT);
    ASSERT_TRUE(FailPanelShows());
    EXPECT_EQ(Fails().FailCase, "Q5");
    EXPECT_EQ(Fails().rewardMoney, 3);
    EXPECT_EQ(Fails().captionText->text, "I should react faster");
    EXPECT_TRUE(Police(1).Find("Flash")->ActiveSelf()) << "those standing fire";
    EXPECT_FALSE(Police(2).Find("Flash")->ActiveSelf());
    EXPECT_FALSE(Shows("Canvas/Goal"));
    // Counted after the loss, so the next tap is compared with what the lost quiz left standing.
    const int standing = Standing();
    TapPolice(3);
    EXPECT_EQ(Standing(), standing) << "a lost quiz takes no more shots";
    EXPECT_FALSE(Shows("Canvas/Success"));
}

// The last policeman against the clock: the shot at two seconds decides.
TEST_F(PoliceQuizTest, TheLastPolicemanCountsUpToTwoSeconds) {
    struct Row {
        double at;
        bool wins;
    };
    for (const Row row : {Row{1.99, true}, Row{2.01, false}}) {
        SCOPED_TRACE(row.at);
        OpenQuiz();
        RunCountdown();
        const double start = headless.world().Time();
        for (int i = 1; i <= 5; ++i) TapPolice(i);
        // The tap lands in the next frame.
        while (headless.world().Time() + 1.0 / 60 < start + row.at - 1e-6) headless.Frame();
        TapPolice(6);
        EXPECT_EQ(Shows("Canvas/Success"), row.wins);
        EXPECT_EQ(FailPanelShows(), !row.wins);
        // The next row needs a fresh scene. Clearing the pointer afterwards also keeps EndGame,
        // called by the fixture's destructor, from destroying the same scene twice.
        Stick::Navigator::CloseCurrentWindow();
        headless.world().Destroy(scene);
        headless.world().CollectGarbage();
        scene = nullptr;
    }
}

TEST_F(PoliceQuizTest, TapsDuringTheCountdownDoNothing) {
    OpenQuiz();
    headless.Run(1.0);
    TapPolice(1);
    EXPECT_TRUE(Police(1).ActiveSelf());
    EXPECT_TRUE(Shows("Canvas/Ready"));
}

TEST_F(PoliceQuizTest, TheHeroTurnsToEachShotAndFlashes) {
    OpenQuiz();
    RunCountdown();
    Engine::SceneObject& hero = Object("Hero");
    for (const int number : {2, 5}) {
        SCOPED_TRACE(number);
        // Both points are read before the tap, because the tap's frame moves the ring on.
        const Engine::Vector2 target = DrawnAt(Police(number));
        const Engine::Vector2 self = DrawnAt(hero);
        TapPolice(number);
        // 57.29578 turns radians into degrees.
        const float toTarget = std::atan2(target.y - self.y, target.x - self.x) * 57.29578f;
        // The drawing holds its gun up: its rotation plus 90 degrees is where it aims.
        EXPECT_NEAR(std::remainder(hero.transform.Rotation() + 90.0f - toTarget, 360.0f), 0.0f, 0.5f);
        EXPECT_TRUE(hero.Find("Flash")->ActiveSelf());
    }
    // Each flash is allowed one frame beyond its own time, with 0.05 s to spare at the end.
    headless.Run(QFiveStickman::FLASHES * (QFiveStickman::FLASH_TIME + 1.0 / 60) + 0.05);
    EXPECT_FALSE(hero.Find("Flash")->ActiveSelf());
}

TEST_F(PoliceQuizTest, EachPolicemanAimsAtTheHeroWhileTheRingTurns) {
    OpenQuiz();
    RunCountdown();
    const float ringBefore = Object("Ring").transform.localEulerAngles.z;
    headless.Frames(30);
    // Thirty degrees in thirty frames is one degree a frame. The plain difference holds only while
    // the angle does not wrap between the two readings.
    EXPECT_FLOAT_EQ(Object("Ring").transform.localEulerAngles.z - ringBefore, 30.0f);
    const Engine::Vector2 hero = DrawnAt(Object("Hero"));
    for (int i = 1; i <= 6; ++i) {
        const Engine::Vector2 self = DrawnAt(Police(i));
        const float toHero = std::atan2(hero.y - self.y, hero.x - self.x) * 57.29578f;
        // The tolerance is a little more than the one degree the ring turns in a frame.
        EXPECT_NEAR(std::remainder(Police(i).transform.Rotation() + QuizPoliceMan::FACING_OFFSET - toHero, 360.0f), 0.0f,
                    1.5f)
            << "policeman " << i;
    }
}

TEST_F(PoliceQuizTest, TheAlwaysWinSwitchWinsAtTheFirstCheck) {
    Config::IS_ALWAYS_QUIZ_WIN = true;
    OpenQuiz();
    RunCountdown();
    // A single frame of play is enough, and nobody has been shot: all six still stand when the
    // board shows.
    headless.Frame();
    EXPECT_TRUE(Shows("Canvas/Success"));
    EXPECT_EQ(Standing(), 6);
}

TEST_F(PoliceQuizTest, TheSkipButtonShowsOnlyInDebugBuilds) {
    for (const bool debug : {false, true}) {
        // Set before the quiz is opened, and each pass opens a new one, so the button is judged
        // under the current value.
        Config::IS_DEBUG = debug;
        OpenQuiz();
        EXPECT_EQ(Shows("Canvas/Skip"), debug);
        Stick::Navigator::CloseCurrentWindow();
        headless.world().Destroy(scene);
        headless.world().CollectGarbage();
        scene = nullptr;
    }
    Config::IS_DEBUG = false;
}

}  // namespace
}  // namespace Vorlund::Brackwater
