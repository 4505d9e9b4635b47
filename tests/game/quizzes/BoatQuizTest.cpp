/*
 * Plays the boat quiz from its opening to a win or a loss, in a headless run with simulated taps.
 * Each test opens the Sea case, starts the quiz through its QuizSection and runs time past the
 * countdown, or just short of it. From there, killing every shark brings the success board, whose
 * Next button moves the case on, while a shark that reaches the boat brings the fail panel. Waits
 * are built from the quiz's own constants, so they follow changes to its timing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "game/quizzes/Q4Main.h"
#include "game/quizzes/Q4Shark.h"
#include "game/quizzes/QuizSection.h"
#include "tests/game/quizzes/QuizFixture.h"
#include "tests/game/quizzes/WorldTap.h"

namespace Vorlund::Brackwater {
namespace {

using ::testing::ElementsAre;

// Taps count and sharks swim only after these three phases have passed.
constexpr float COUNTDOWN = Q4Main::GOAL_LEAD_IN + ActionQuiz::READY_TIME + ActionQuiz::FIGHT_TIME;
const std::vector<std::string> SHARKS{"Sharks/Shark1", "Sharks/Shark2", "Sharks/Shark3", "Sharks/Shark4"};

// The sea case whose scene opens the boat quiz; winning it moves the case on.
class BoatQuizTest : public QuizFixture {
protected:
    // The quiz's nextEvent calls AutoNext on the case, and Sea.0 is written as well so that there
    // is a case to move on to.
    BoatQuizTest() {
        WriteTemplate("Sea", R"({ "name": "Sea", "components": [ { "type": "Case", "caseId": "Sea" } ],
          "children": [ { "name": "Script", "components": [ { "type": "QuizSection", "quiz": "Q4",
                            "nextEvent": [ "@:Case.AutoNext" ] } ] } ] })");
        WriteTemplate("Sea.0", R"({ "name": "Sea.0", "components": [ { "type": "Case", "caseId": "Sea.0" } ] })");
    }
    // The flag is static, so a test that sets it would otherwise change the outcome of later
    // tests.
    ~BoatQuizTest() override { Config::IS_ALWAYS_QUIZ_WIN = false; }

    void OpenQuiz() {
        OpenCase("Sea");
        // OpenQuiz here is the section's method, not this helper. The popup is looked up only
        // after one more frame has run.
        Stick::Navigator::CurrentWindow()->Find("Script")->GetComponent<QuizSection>()->OpenQuiz();
        headless.Frame();
        ASSERT_NE(Popup(), nullptr) << log.Dump();
    }

    // A finger on the shark where it is drawn now.
    void TapShark(const std::string& path) {
        TapAt(DrawnAt(Object(path)));
    }
    Q4Shark& Shark(const std::string& path) { return *Object(path).GetComponent<Q4Shark>(); }
};

TEST_F(BoatQuizTest, ThreeTapsOnEverySharkWinAndTheCaseGoesOn) {
    OpenQuiz();
    EXPECT_TRUE(Shows("Canvas/Goal"));
    headless.Run(COUNTDOWN + 0.05);

    // Each hit that does not kill shrinks the shark to 0.8 of its current size, so the second
    // leaves 0.8 * 0.8 = 0.64 of the start.
    const float startScale = Object(SHARKS[0]).transform.localScale.x;
    TapShark(SHARKS[0]);
    EXPECT_FLOAT_EQ(Object(SHARKS[0]).transform.localScale.x, startScale * 0.8f);
    TapShark(SHARKS[0]);
    EXPECT_FLOAT_EQ(Object(SHARKS[0]).transform.localScale.x, startScale * 0.64f);
    TapShark(SHARKS[0]);
    EXPECT_FALSE(Shark(SHARKS[0]).IsAlive);
    EXPECT_TRUE(Shows(SHARKS[0] + "/Bone"));
    // The dead shark's object stays in the scene: its skeleton turns fully transparent and the
    // bone is shown in its place.
    EXPECT_EQ(Object(SHARKS[0]).GetComponent<Engine::SkeletonAnimation>()->GetColor().a, 0.0f);
    for (std::size_t i = 1; i < SHARKS.size(); ++i)
        for (int tap = 0; tap < Q4Shark::MAX_HEART; ++tap) TapShark(SHARKS[i]);

    // Every shark is dead but still shown until the first one sinks and the sea is checked.
    headless.Run(Q4Shark::HIDE_DELAY - 0.3);
    EXPECT_FALSE(Shows("Canvas/Success"));
    // Together with the wait above this is 0.1 seconds past HIDE_DELAY, so the win is seen to come
    // with the sinking, not with the last tap.
    headless.Run(0.4);
    EXPECT_TRUE(Shows("Canvas/Success"));
    EXPECT_FALSE(Shows("Canvas/Goal"));
    EXPECT_THAT(QuizEvents("quiz_id"), ElementsAre(Q4Main::QUIZ_ID, Q4Main::QUIZ_ID));
    // One quiz reports twice under the same id, first with state 1 and then with state 2.
    EXPECT_THAT(QuizEvents("quiz_state"), ElementsAre(1, 2));

    headless.Run(0.3);  // the board has grown in
    // Next closes the popup and fires the section's nextEvent, which opens Sea.0.
    Tap("Canvas/Success/Panel/Next");
    headless.Frame();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(CurrentWindow(), "Sea.0");
    EXPECT_FALSE(FailPanelShows());
}

TEST_F(BoatQuizTest, TapsDuringTheCountdownDoNothing) {
    OpenQuiz();
    const Engine::Vector3 start = Object(SHARKS[0]).transform.Position();
    // Stops 0.1 seconds before the fight, the latest moment at which taps must still be ignored.
    headless.Run(COUNTDOWN - 0.1);
    const float startScale = Object(SHARKS[0]).transform.localScale.x;
    for (int tap = 0; tap < Q4Shark::MAX_HEART; ++tap) TapShark(SHARKS[0]);
    EXPECT_EQ(Shark(SHARKS[0]).heart, Q4Shark::MAX_HEART);
    EXPECT_FLOAT_EQ(Object(SHARKS[0]).transform.localScale.x, startScale);
    EXPECT_EQ(Object(SHARKS[0]).transform.Position().y, start.y) << "no shark swims before the fight";
}

TEST_F(BoatQuizTest, TheFirstSharkAtTheBoatSinksItOnceWithTheQuizFailAndReward) {
    OpenQuiz();
    headless.Run(COUNTDOWN + 12.0);  // every shark has reached the boat by now
    ASSERT_TRUE(FailPanelShows()) << log.Dump();
    // All the sharks arrive within this time, but the list holds a single entry, so the later ones
    // must not report the loss again.
    EXPECT_THAT(fails.infos, ElementsAre("Q4_q4_" + Config::CAPTION_Q4 + "_3"));
    EXPECT_EQ(Fails().FailCase, "Q4");
    EXPECT_FALSE(Shows("Canvas/Success"));
    EXPECT_FALSE(Shows("Canvas/Goal"));

    // The sharks stopped where they were: a kill now wins nothing.
    const Engine::Vector3 stopped = Object(SHARKS[1]).transform.Position();
    headless.Run(1.0);
    EXPECT_EQ(Object(SHARKS[1]).transform.Position().x, stopped.x);
    EXPECT_EQ(Object(SHARKS[1]).transform.Position().y, stopped.y);
}

TEST_F(BoatQuizTest, WithQuizWinsOnTheBoatCannotBeSunk) {
    // Set before the quiz opens. The wait below is the same one that sinks the boat in the test
    // above.
    Config::IS_ALWAYS_QUIZ_WIN = true;
    OpenQuiz();
    headless.Run(COUNTDOWN + 12.0);
    EXPECT_FALSE(FailPanelShows());
    // They crowd the boat: each dead one sinks before the next is within reach.
    for (const std::string& shark : SHARKS) {
        for (int tap = 0; tap < Q4Shark::MAX_HEART; ++tap) TapShark(shark);
        EXPECT_FALSE(Shark(shark).IsAlive) << shark;
        // Waits until the dead shark is gone; otherwise it could still lie over the next one and
        // take its taps.
        headless.Run(Q4Shark::HIDE_DELAY + 0.1);
    }
    EXPECT_TRUE(Shows("Canvas/Success"));
}

}  // namespace
}  // namespace Vorlund::Brackwater
