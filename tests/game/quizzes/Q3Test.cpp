/*
 * Plays the quiz in which the left policeman takes five taps and then the right one five, within
 * two seconds of the countdown's end. The quiz is opened through a section of a small case, so a
 * win can be followed into the next case and a loss into the fail signal and panel. Taps advance
 * the world by a chosen step, which lets the tests place the last one on either side of the limit.
 * The tests with several rows call EndGame after each, so that every row starts from a new scene.
 */
#include "game/quizzes/Q3Quiz.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/quizzes/Q3Police.h"
#include "game/quizzes/QuizSection.h"
#include "tests/game/quizzes/QuizFixture.h"
#include "tests/game/quizzes/WorldTap.h"

namespace Vorlund::Brackwater {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The whole text sent with the fail signal, compared exactly; its third part is the caption.
constexpr const char* EXPECTED_FAIL = "Q3_Q3_I should react faster_3";

// The real quiz opened from a board item of a stake case; passing it takes item 1.
class Q3Test : public QuizFixture {
protected:
    Q3Test() {
        WriteTemplate("Stake", R"({ "name": "Stake", "components": [ { "type": "Case", "caseId": "Stake" } ],
          "children": [ { "name": "Script", "components": [
            { "type": "QuizSection", "quiz": "Q3", "nextEvent": [ "@:Case.AutoNext" ] } ] } ] })");
        WriteTemplate("Stake.0", R"({ "name": "Stake.0", "components": [ { "type": "Case", "caseId": "Stake.0" } ] })");
    }

    void OpenQuiz() {
        OpenCase("Stake");
        Stick::Navigator::CurrentWindow()->Find("Script")->GetComponent<QuizSection>()->OpenQuiz();
        headless.Frame();
        ASSERT_NE(Popup(), nullptr) << log.Dump();
        ASSERT_EQ(Popup()->name, "Q3");
    }
    // Looked up at each call, since the rows reopen the quiz; a popup must be open.
    Q3Quiz& Quiz() { return *Popup()->GetComponent<Q3Quiz>(); }

    // A finger on the policeman's chest, handled in a frame that moves time by `dt`.
    void TapPolice(const std::string& which, int times = 1, float dt = Engine::World::FIXED_STEP) {
        // Each tap gets its own tick, so n taps cost n times dt; zero taps do nothing and take no
        // time.
        for (int i = 0; i < times; ++i) {
            Engine::Input::Tap(DrawnAt(Object("Stage/Polices/" + which), {0, 1.1f, 0}));
            headless.world().Tick(dt);
        }
    }
    // Runs until the countdown has ended and the two seconds started.
    void RunCountdown() {
        // The countdown is over once the final check is scheduled. The limit of 600 frames ends
        // the wait if that never happens.
        for (int frame = 0; frame < 600 && !Quiz().IsInvoking(Q3Quiz::CHECK_FINALLY); ++frame) headless.Frame();
        ASSERT_TRUE(Quiz().IsInvoking(Q3Quiz::CHECK_FINALLY));
    }
    // Refers to the live text, so it must be read before the popup closes.
    const std::string& Counter(const std::string& which) {
        return Object("Canvas/Counters/" + which).GetComponent<Engine::Text>()->text;
    }
};

TEST_F(Q3Test, FiveOnTheLeftThenFiveOnTheRightWinAtTheTenthTap) {
    OpenQuiz();
    EXPECT_EQ(Object("Canvas/Goal/Text").GetComponent<Engine::Text>()->text,
              "Tap on left police exactly 5 times, and the same for the right one in 2 seconds");
    EXPECT_FALSE(Shows("Canvas/Skip")) << "no skip button outside debug builds";
    RunCountdown();
    EXPECT_FALSE(Shows("Canvas/Ready"));
    TapPolice("Left", 5);
    EXPECT_EQ(Counter("Left"), "5 shots");
    // Nine taps in all: one short of the win, so the board must still be hidden.
    TapPolice("Right", 4);
    EXPECT_FALSE(Shows("Canvas/SuccessBoard"));
    TapPolice("Right");
    EXPECT_EQ(Counter("Right"), "5 shots");
    EXPECT_TRUE(Shows("Canvas/SuccessBoard"));
    EXPECT_FALSE(Shows("Canvas/Goal/Text"));
    EXPECT_THAT(QuizEvents("quiz_id"), ElementsAre(3, 3));
    EXPECT_THAT(QuizEvents("quiz_state"), ElementsAre(1, 2));

    headless.Run(2.5);  // the end of time changes nothing now
    EXPECT_FALSE(FailPanelShows());
    Tap("Canvas/SuccessBoard/Panel/Next");
    headless.Frame();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(CurrentWindow(), "Stake.0");
    EXPECT_THAT(fails.infos, IsEmpty());
}

TEST_F(Q3Test, EachWayToLoseShowsTheFailASecondAfterIt) {
    struct Row {
        const char* how;
        int left, right;     // taps, in this order, after the countdown
        double losesAfter;   // seconds from the last tap to the losing moment
    };
    // The first two rows lose at the last tap itself. In the third the clock decides: five taps
    // have used five steps of the two seconds, and the rest is still to run.
    for (const Row row : {Row{"a first tap on the right one", 0, 1, 0}, Row{"a sixth tap on the left", 6, 0, 0},
                          Row{"the right one standing at the end", 5, 0, 2.0 - 5 * Engine::World::FIXED_STEP}}) {
        SCOPED_TRACE(row.how);
        OpenQuiz();
        RunCountdown();
        TapPolice("Left", row.left);
        TapPolice("Right", row.right);
        // The checks at 0.9 s and 1.1 s after the losing moment enclose the one-second delay
        // before the panel.
        headless.Run(row.losesAfter + 0.9);
        EXPECT_FALSE(FailPanelShows()) << "the policemen fire first";
        EXPECT_TRUE(Quiz().isFail);
        headless.Run(0.2);
        EXPECT_THAT(fails.infos, ElementsAre(EXPECTED_FAIL));
        ASSERT_TRUE(FailPanelShows());
        EXPECT_EQ(Fails().rewardMoney, Config::ACTION_QUIZ_REWARD_HEARTS);
        EXPECT_FALSE(Shows("Canvas/SuccessBoard"));
        // More taps and more than the full two seconds must not send a second report.
        TapPolice("Left", 6);
        headless.Run(2.5);
        EXPECT_EQ(fails.infos.size(), 1u) << "a loss is reported once";
        // The log belongs to the fixture and outlives the scene, so it is emptied before the next
        // row expects exactly one entry.
        fails.infos.clear();
        EndGame();
    }
}

TEST_F(Q3Test, TapsInTheCountdownCountAndTheLastPolicemanHasTwoSeconds) {
    struct Row {
        float lastTapAt;  // seconds after the countdown
        bool wins;
    };
    for (const Row row : {Row{1.99f, true}, Row{2.01f, false}}) {
        SCOPED_TRACE(row.lastTapAt);
        OpenQuiz();
        TapPolice("Left", 5);  // "READY" still shows: these count
        TapPolice("Right", 4);
        EXPECT_FALSE(Shows("Canvas/SuccessBoard"));
        RunCountdown();
        // One tick leads to 0.01 s before the wanted moment and the tap's own tick covers the
        // rest, so it lands at 1.99 or 2.01 s without rounding to whole frames.
        headless.world().Tick(row.lastTapAt - 0.01f);
        TapPolice("Right", 1, 0.01f);
        EXPECT_EQ(Shows("Canvas/SuccessBoard"), row.wins);
        EXPECT_EQ(Quiz().isFail, !row.wins);
        // Longer than the one-second delay, so a loss has had time to show its panel.
        headless.Run(1.2);
        EXPECT_EQ(FailPanelShows(), !row.wins);
        EndGame();
    }
}

}  // namespace
}  // namespace Vorlund::Brackwater
