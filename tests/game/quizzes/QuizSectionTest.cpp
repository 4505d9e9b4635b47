/*
 * Checks how a section opens a quiz over a case and what winning, losing or leaving it does to
 * that case. A trial quiz with plain buttons stands in for a real one, and a counting component
 * records which callbacks ran. The templates wire the buttons to the quiz by method name and the
 * section's next and back events to the case, so each test follows a tap from the popup back to
 * the window behind it. Further tests cover names that give no quiz, shared callbacks and a board
 * item that carries a section.
 */
#include "game/quizzes/QuizSection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "game/profile/PlayOptions.h"
#include "game/quizzes/ActionQuiz.h"
#include "tests/game/quizzes/QuizFixture.h"

namespace Vorlund::Brackwater {

// The smallest quiz: a button wins it, another loses it.
class TrialQuiz final : public ActionQuiz {
public:
    Engine::Ref<Engine::SceneObject> successBoard;
    // The bound names must match the template text, where a button calls "@:TrialQuiz.WinIt". Next
    // and Back, which other buttons call, are not bound here but left to BindQuiz.
    void Bind(Engine::Binder& b) override {
        BindQuiz(b);
        b.Field("successBoard", successBoard);
        b.Method("WinIt", &TrialQuiz::WinIt);
        b.Method("LoseIt", &TrialQuiz::LoseIt);
    }
    // This logs state 1; the win adds state 2 under the same id.
    void Start() override { LogQuizStart(QUIZ_ID); }
    void WinIt() { Win(QUIZ_ID, successBoard.Get()); }
    // The first argument becomes the second part of the fail text: "Trial_trial_I should react
    // faster_3".
    void LoseIt() { Lose("trial", Config::CAPTION_POLICE_QUIZ); }
    static constexpr int32_t QUIZ_ID = 9;
};
TOLLYBROOK_COMPONENT(TrialQuiz);

// Counts the back callback of a case.
class BackMark final : public Engine::Component {
public:
    void Bind(Engine::Binder& b) override { b.Method("Hit", &BackMark::Hit); }
    void Hit() { ++hits; }
    // Lives on the case window, so a newly opened case counts from zero.
    int hits = 0;
};
TOLLYBROOK_COMPONENT(BackMark);

namespace {

using ::testing::ElementsAre;

// Deliberately unfinished JSON: it stops inside the onClick string, and Button() adds the method
// name and closes every bracket.
constexpr const char* BUTTON = R"("include": "parts/ui/Button", "components": [ { "type": "Button", "onClick": [ "@:TrialQuiz.)";

// Button("Win", 300, "WinIt") gives an object "Win" at [0, 300, 0] whose click calls
// TrialQuiz.WinIt.
std::string Button(const std::string& name, int y, const std::string& method) {
    return std::string(R"({ "name": ")") + name + R"(", "position": [0, )" + std::to_string(y) + ", 0], " + BUTTON +
           method + R"(" ] } ] })";
}

class QuizSectionTest : public QuizFixture {
protected:
    QuizSectionTest() {
        // The board starts inactive and is shown by a win. Win, Lose and Leave stay outside it, so
        // a test can still tap them after the quiz is decided.
        WriteTemplate("Trial", std::string(R"({ "name": "Trial",
          "components": [ { "type": "Case", "caseId": "Trial", "isNormalCase": false },
                          { "type": "TrialQuiz", "successBoard": "@Canvas/Board" } ],
          "children": [ { "name": "Canvas", "components": [ { "type": "Canvas", "sortingOrder": 60 } ],
            "children": [ )") + Button("Win", 300, "WinIt") + ", " + Button("Lose", 0, "LoseIt") + ", " +
                                     Button("Leave", -300, "Back") + R"(,
              { "name": "Board", "active": false, "children": [ )" + Button("Next", -500, "Next") + R"( ] } ] } ] })");
        // A loadable template without a quiz component, for the section that has to refuse it.
        WriteTemplate("NoQuiz", R"({ "name": "NoQuiz", "components": [ { "type": "Case", "caseId": "NoQuiz" } ] })");
        // A case whose scene opens the quiz, and whose board has a quiz item and a plain one.
        WriteTemplate("Cell", R"({ "name": "Cell",
          "components": [ { "type": "Case", "caseId": "Cell" }, { "type": "BackMark" } ],
          "children": [
            { "name": "Script", "components": [ { "type": "QuizSection", "quiz": "Trial",
                "nextEvent": [ "@:Case.AutoNext" ], "backEvent": [ "@:BackMark.Hit" ] } ] },
            { "name": "Other", "components": [ { "type": "QuizSection", "quiz": "Trial",
                "nextEvent": [ "@:BackMark.Hit" ], "backEvent": [ "@:BackMark.Hit" ] } ] },
            { "name": "Missing", "components": [ { "type": "QuizSection", "quiz": "NoQuiz" } ] } ] })");
        WriteTemplate("Cell.0", R"({ "name": "Cell.0", "components": [ { "type": "Case", "caseId": "Cell.0" } ] })");
    }

    // Searches the current window and not the popup, so it still finds the case's sections while a
    // quiz hides the case. The path must exist.
    QuizSection& Section(const std::string& path) {
        return *Stick::Navigator::CurrentWindow()->Find(path)->GetComponent<QuizSection>();
    }
    // The section "Other" has this counter on both its next and its back event, so a section that
    // answers for a quiz it did not open shows up in the count.
    int BackHits() { return Stick::Navigator::CurrentWindow()->GetComponent<BackMark>()->hits; }
};

TEST_F(QuizSectionTest, AWonQuizClosesAndTheCaseGoesOnThroughItsNextEvent) {
    OpenCase("Cell");
    Section("Script").OpenQuiz();
    headless.Frame();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->name, "Trial");
    // The case is hidden, not closed, while the quiz is open.
    EXPECT_FALSE(WindowShows());
    EXPECT_THAT(QuizEvents("quiz_state"), ElementsAre(1));

    Tap("Canvas/Win");
    EXPECT_TRUE(Shows("Canvas/Board"));
    EXPECT_THAT(QuizEvents("quiz_id"), ElementsAre(TrialQuiz::QUIZ_ID, TrialQuiz::QUIZ_ID));
    EXPECT_THAT(QuizEvents("quiz_state"), ElementsAre(1, 2));
    // The Lose button can still be reached beside the board, which lets the test try to lose a
    // quiz already won.
    Tap("Canvas/Lose");
    EXPECT_FALSE(FailPanelShows()) << "a won quiz is not lost afterwards";

    Tap("Canvas/Board/Next");
    headless.Frame();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(CurrentWindow(), "Cell.0") << "only the opening section's next event ran";
}

TEST_F(QuizSectionTest, ALostQuizShowsTheFailPanelWithTheQuizRewardOverTheQuiz) {
    OpenCase("Cell");
    Section("Script").OpenQuiz();
    headless.Frame();
    Tap("Canvas/Lose");
    // The second loss must be ignored: the log below holds one entry.
    Tap("Canvas/Lose");
    EXPECT_THAT(fails.infos, ElementsAre("Trial_trial_I should react faster_3"));
    ASSERT_TRUE(FailPanelShows());
    EXPECT_EQ(Fails().rewardMoney, Config::ACTION_QUIZ_REWARD_HEARTS);
    EXPECT_EQ(Fails().FailCase, "Trial");
    Tap("Canvas/Win");
    EXPECT_FALSE(Shows("Canvas/Board")) << "a lost quiz is not won afterwards";
}

TEST_F(QuizSectionTest, LeavingAQuizRunsOnlyTheBackEvent) {
    OpenCase("Cell");
    Section("Script").OpenQuiz();
    headless.Frame();
    Tap("Canvas/Leave");
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(WindowShows());
    EXPECT_EQ(CurrentWindow(), "Cell");
    // One hit comes from "Script"; a reaction from "Other" would make it two.
    EXPECT_EQ(BackHits(), 1) << "the other section heard the signal but opened no quiz";
}

TEST_F(QuizSectionTest, AnEmptyNextEventStillClosesTheQuiz) {
    OpenCase("Cell");
    // Emptied before opening, so that closing the popup and showing the case again cannot depend
    // on a listener.
    Section("Script").nextEvent->Clear();
    Section("Script").OpenQuiz();
    headless.Frame();
    Tap("Canvas/Win");
    Tap("Canvas/Board/Next");
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(WindowShows());
    EXPECT_EQ(CurrentWindow(), "Cell");
    // The win must not fall back on the back event when there is no next one.
    EXPECT_EQ(BackHits(), 0);
}

TEST_F(QuizSectionTest, ATemplateWithoutAQuizIsNotOpened) {
    OpenCase("Cell");
    Section("Missing").OpenQuiz();
    headless.Frame();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(WindowShows());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, {"The object NoQuiz does not following IQuiz style"})) << log.Dump();

    // Opened from a board item, where nothing is checked first: a quiz that never comes up
    // must not leave the player before a hidden case.
    Section("Missing").quiz = "Gone";
    Section("Missing").OpenQuizPopup();
    EXPECT_EQ(Stick::Navigator::PopupCount(), 0u);
    EXPECT_TRUE(WindowShows());
}

TEST_F(QuizSectionTest, TheQuizGetsTheSectionsCallbacksShared) {
    OpenCase("Cell");
    QuizSection& section = Section("Script");
    const auto property = section.BuildQuizProperty();
    // Pointers are compared, not contents: the quiz has to hold the section's own event objects
    // and not copies of them.
    EXPECT_EQ(property->nextEvent.get(), section.nextEvent.get());
    EXPECT_EQ(property->backEvent.get(), section.backEvent.get());
    EXPECT_EQ(property->VariantId, 0);
}

// A board item carrying a section opens its quiz when picked, unless the section is off.
TEST_F(QuizSectionTest, ABoardItemOpensItsQuizOnlyWhenTheSectionIsUsed) {
    for (const bool used : {true, false}) {
        SCOPED_TRACE(used ? "used" : "not used");
        // Only quizUsed differs between the passes. The next event names the item's own
        // NavigateNext, so the used pass ends in the same place as an ordinary pick.
        WriteTemplate("Board", std::string(R"({ "name": "Board", "components": [ { "type": "Case", "caseId": "Board" } ],
          "children": [ { "include": "parts/board/Selection", "name": "Selection", "children": [ { "name": "Items",
            "children": [ { "include": "parts/board/Item", "name": "Item1",
              "components": [ { "type": "ItemSelection", "itemIndex": 1, "itemName": "Fight", "delay": 0.5 },
                              { "type": "QuizSection", "quiz": "Trial", "quizUsed": )") +
                                     (used ? "true" : "false") + R"(,
                                "nextEvent": [ "@Selection/Items/Item1:ItemSelection.NavigateNext" ] } ] } ] } ] } ] })");
        WriteTemplate("Board.1", R"({ "name": "Board.1", "components": [ { "type": "Case", "caseId": "Board.1" } ] })");
        // The second pass writes new text under the same name; without this the cached first
        // version could be opened again.
        Engine::TemplateLibrary::ClearCache();
        OpenCase("Board");
        Stick::Navigator::CurrentWindow()->Find("Selection")->SetActive(true);
        headless.Run(PlayOptions::INPUT_GUARD_TIME);  // the cards take taps once the guard is over
        Tap("Selection/Items/Item1");
        // The item waits 0.5 s after the tap, so 0.6 s takes it past its delay.
        headless.Run(0.6);
        if (used) {
            ASSERT_NE(Popup(), nullptr);
            EXPECT_EQ(Popup()->name, "Trial");
            Tap("Canvas/Win");
            Tap("Canvas/Board/Next");
            // NavigateNext gets the same 0.6 s once the quiz has handed back.
            headless.Run(0.6);
        }
        EXPECT_EQ(Popup(), nullptr);
        // Both passes arrive here: straight from the item when the section is off, through the won
        // quiz when it is on.
        EXPECT_EQ(CurrentWindow(), "Board.1");
        Stick::Navigator::CloseCurrentWindow();
        headless.world().Destroy(scene);
        headless.world().CollectGarbage();
        // Tells the fixture's EndGame that this scene is already gone.
        scene = nullptr;
    }
}

}  // namespace
}  // namespace Vorlund::Brackwater
