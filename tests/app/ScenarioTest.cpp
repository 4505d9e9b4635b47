/*
 * Tests scenario scripts at three levels: reading the text into steps, playing the steps on
 * fixture windows inside this process, and running the whole program with a script to judge it by
 * its exit code. For the second level FixtureGame reads a text and hands its steps to a
 * ScenarioRunner with its world, clock and output. The components defined here note presses and
 * drags in the store that FixtureGame installs, where expect-profile steps look them up. The last
 * tests run the game's own scenario files, one test for each, and compare the fails those files
 * expect with the catalogue of fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "app/Scenario.h"
#include "app/ScenarioRunner.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/input/PointerEvent.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "framework/navigation/Navigator.h"
#include "game/flow/Config.h"
#include "game/flow/OutcomeCatalogue.h"
#include "game/profile/LocalDateTime.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

using ::testing::HasSubstr;
using namespace Vorlund;
using App::Scenario;
using App::ScenarioRunner;
using Stick::Navigator;

namespace {

// The operations the fixture windows' buttons run; a window replaces the last, as in the game.
class ScenarioProbe : public Engine::Component {
public:
    // Closes before it opens, so that the close is aimed at the window holding the button and not
    // at the new one.
    void OpenSecond() {
        Navigator::CloseCurrentWindow();
        Navigator::OpenWindow("Second");
    }
    void OpenPop() { Navigator::OpenPopup("Pop"); }
    // The delay of 1 second lies between the two limits the tests wait with: a wait of 2 seconds
    // sees the popup come, a wait of 0.5 seconds gives up before it.
    void OpenPopLater() { Invoke("OpenPop", 1.0f); }
    void ClosePop() { Navigator::CloseCurrentPopup(); }
    // The names bound here are the ones the press steps use, and a step finds its button by the
    // operation that the button runs. Renaming one means changing the scripts below, the fixture
    // windows and the delayed call above.
    void Bind(Engine::Binder& b) override {
        b.Method("OpenSecond", &ScenarioProbe::OpenSecond);
        b.Method("OpenPop", &ScenarioProbe::OpenPop);
        b.Method("OpenPopLater", &ScenarioProbe::OpenPopLater);
        b.Method("ClosePop", &ScenarioProbe::ClosePop);
    }
};
TOLLYBROOK_COMPONENT(ScenarioProbe);

// A world object that counts the presses it gets, in the store.
class ScenarioTapCounter : public Engine::Component {
public:
    void OnPointerDown(const Engine::PointerEvent&) override {
        auto& store = Engine::Prefs::Store();
        // A counter that was never stored has to read as 0: the test expects exactly 2 after two
        // taps on a new store.
        store.SetInt("taps", store.GetInt("taps") + 1);
    }
};
TOLLYBROOK_COMPONENT(ScenarioTapCounter);

// A world object that follows the finger dragging it and counts the moves it was given.
class ScenarioDragFollower : public Engine::Component {
public:
    void OnDrag(const Engine::PointerEvent& event) override {
        // Takes the place of the finger in the world and sets the depth to 0. After a drag the
        // object therefore lies where the last move was, which the drag test compares with the
        // target.
        transform().SetPosition({event.worldPosition.x, event.worldPosition.y, 0});
        auto& store = Engine::Prefs::Store();
        store.SetInt("drags", store.GetInt("drags") + 1);
    }
};
TOLLYBROOK_COMPONENT(ScenarioDragFollower);

// Reads under a fixed file name, which is why the problems expected below begin with
// "test.scenario:" and the number of the line.
std::optional<Scenario> Read(const std::string& text, std::string& problem) {
    return Scenario::Read(text, "test.scenario", problem);
}

TEST(ScenarioFileTest, EveryLineIsCheckedBeforeAnythingIsPlayed) {
    struct Case {
        const char* text;
        const char* problem;  // empty: read
    };
    for (const Case& c : {
             // The two texts with an empty problem cover what a reader must tolerate: comments,
             // blank lines, indentation, spaces at the end and a carriage return before the
             // newline.
             Case{"# a comment\n\n  wait 1.5\nexpect-text A/B Two words  \n", ""},
             Case{"wait-for window Home\nwait-for panel fail 3\nclock 2026-02-28 23:59:59\r\n", ""},
             Case{"wait 1\njump 3\n", "test.scenario:2: unknown step 'jump'"},
             Case{"wait abc\n", "test.scenario:1: 'abc' is not a number of seconds"},
             Case{"wait nan\n", "test.scenario:1: 'nan' is not a number of seconds"},
             Case{"press\n", "test.scenario:1: expected press OPERATION"},
             Case{"press A B\n", "test.scenario:1: expected press OPERATION"},
             Case{"pick 0\n", "test.scenario:1: '0' is not an item number"},
             Case{"wait-for dialog Home\n", "test.scenario:1: 'dialog' is not window, popup, board or panel"},
             Case{"wait-for panel big\n", "test.scenario:1: a panel is fail or success, not 'big'"},
             Case{"expect-panel maybe\n", "test.scenario:1: a panel is fail, success or none, not 'maybe'"},
             Case{"expect-money five\n", "test.scenario:1: 'five' is not a whole number"},
             Case{"clock 2026-13-01 00:00:00\n", "test.scenario:1: '2026-13-01 00:00:00' is not a local time"},
             Case{"clock tomorrow\n", "test.scenario:1: expected clock YYYY-MM-DD HH:MM:SS"},
             Case{"drag A/B\n", "test.scenario:1: expected drag FROM TO"},
             Case{"expect-fail\n", "test.scenario:1: expected expect-fail CODE [CAPTION]"},
         }) {
        std::string problem;
        std::optional<Scenario> scenario = Read(c.text, problem);
        if (*c.problem) {
            EXPECT_FALSE(scenario) << c.text;
            // The problem is cleared by being declared anew for each case, so a message cannot be
            // left over from the case before.
            EXPECT_THAT(problem, HasSubstr(c.problem)) << c.text;
        } else {
            EXPECT_TRUE(scenario) << c.text << problem;
        }
    }
    // The table above shows whether a text is read; this part shows what the steps then hold. The
    // free text at the end of a step keeps its inner spaces and loses those at its end, so "Two
    // words  " becomes "Two words".
    std::string problem;
    auto scenario = Read("expect-text A/B Two words  \nexpect-profile key some value\nexpect-fail up A caption\n"
                         "expect-fail eddy\n",
                         problem);
    ASSERT_TRUE(scenario) << problem;
    EXPECT_EQ(scenario->Steps()[0].rest, "Two words");
    EXPECT_EQ(scenario->Steps()[1].rest, "some value");
    EXPECT_EQ(scenario->Steps()[1].line, 2);
    EXPECT_EQ(scenario->Steps()[2].rest, "A caption");
    // The caption of expect-fail is optional, and leaving it out gives an empty text instead of a
    // problem.
    EXPECT_EQ(scenario->Steps()[3].rest, "");
}

// The fixture windows in a fresh world, "First" open, with a store of their own.
class FixtureGame {
public:
    // The members exist before this body runs, so the world is ready for the window. The store
    // goes in before the window opens, so that components find it from their first moment.
    FixtureGame() {
        Engine::Prefs::Install(&store);
        Navigator::OpenWindow("First");
    }
    // Withdraws the pointer while the store still exists; the members are destroyed after this
    // body.
    ~FixtureGame() { Engine::Prefs::Install(nullptr); }

    // Gives false both for a text that cannot be read and for a step that is not met. The
    // unreadable text also fails the test here, so a typing mistake in a script cannot pass as the
    // unmet step a test expects.
    bool Play(const std::string& text) {
        std::string problem;
        std::optional<Scenario> scenario = Read(text, problem);
        EXPECT_TRUE(scenario) << problem;
        // The runner is made anew for each call but the world stays, so a second call goes on from
        // where the first one left the windows.
        return scenario && ScenarioRunner(game.world(), game.clock(), out).Run(*scenario);
    }

    // Declared first, so the world is built before the store and the output, and destroyed after
    // them.
    Testing::HeadlessWorld game{Testing::HeadlessWorld::Fixtures("scenario")};
    Engine::KeyValueStore store;
    std::ostringstream out;
};

class ScenarioRunnerTest : public ::testing::Test {
protected:
    // Has to stand before the two references below, which are bound to its members.
    FixtureGame fixture;
    Testing::HeadlessWorld& game = fixture.game;
    std::ostringstream& out = fixture.out;
    bool Play(const std::string& text) { return fixture.Play(text); }
};

TEST_F(ScenarioRunnerTest, PlaysThroughWindowsAndPopupsByTheirButtons) {
    EXPECT_TRUE(Play("expect-window First\n"
                     "expect-popup none\n"
                     "expect-text First/Canvas/Title Hello there\n"
                     "tap First/Box\n"
                     "tap First/Box\n"
                     "expect-profile taps 2\n"
                     "press OpenPopLater\n"
                     "wait-for popup Pop 2\n"
                     "press ClosePop\n"
                     "expect-popup none\n"
                     "press OpenSecond\n"
                     "expect-window Second\n"
                     "press OpenPop\n"
                     "expect-popup Pop\n"))
        << out.str();
    // The report numbers the steps: the first tap comes after three expectations and so is number
    // 4.
    EXPECT_THAT(out.str(), HasSubstr("scenario 4: tap First/Box\n"));
    EXPECT_THAT(out.str(), HasSubstr("14 steps met"));
}

// The finger goes down on the object, moves over several frames and lets go on the target.
TEST_F(ScenarioRunnerTest, DragsAnObjectOntoAnother) {
    // Each frame of the drag must reach the object as exactly one move; pressing and letting go
    // add none to the count.
    EXPECT_TRUE(Play("drag First/Token First/Spot\nexpect-profile drags " +
                     std::to_string(ScenarioRunner::DRAG_FRAMES) + "\n"))
        << out.str();
    // The follower stays where the last move put it, so its place beside the target shows where
    // the drag ended.
    Engine::Vector3 token = game.world().Find("First/Token")->transform.Position();
    Engine::Vector3 spot = game.world().Find("First/Spot")->transform.Position();
    EXPECT_NEAR(token.x, spot.x, 0.02);
    EXPECT_NEAR(token.y, spot.y, 0.02);
}

// The first unmet step ends the run, naming its line and what was found instead.
TEST(ScenarioRunnerCasesTest, StopsAtTheFirstUnmetStepWithWhatItFound) {
    struct Case {
        const char* text;
        const char* report;
    };
    // Where a report is given without a file name, the case checks the reason alone. Several cases
    // press a button first, to reach the second window where a cover lies over a button.
    for (const Case& c : {
             Case{"expect-window First\nexpect-window Second\nexpect-window First\n",
                  "test.scenario:2: expect-window Second: the window is 'First'"},
             Case{"expect-popup Pop\n", "the popup is 'none'"},
             Case{"expect-panel fail\n", "the panel shown is 'none'"},
             Case{"expect-text First/Canvas/Title Goodbye\n", "the text is 'Hello there'"},
             Case{"expect-text First/Nothing Hi\n", "no active text at 'First/Nothing'"},
             Case{"expect-profile taps 1\n", "nothing is stored under 'taps'"},
             Case{"press Fly\n", "no visible button runs 'Fly'; the buttons run: OpenSecond, OpenPopLater"},
             Case{"press OpenPopLater\nwait-for popup Pop 0.5\n", "after 0.5 s the popup is 'none'"},
             Case{"press OpenSecond\npress OpenSecond\n", "the button 'Covered' cannot be tapped: 'Cover' covers it"},
             Case{"press OpenSecond\npress OpenPop\npress OpenPop\n", "no visible button runs 'OpenPop'"},
             Case{"pick 1\n", "no selection board is open (the window is 'First')"},
             Case{"tap Nowhere\n", "no active object at 'Nowhere'"},
             Case{"drag First/Token Nowhere\n", "no active object at 'Nowhere'"},
             Case{"press OpenSecond\ndrag Second/Canvas/Covered Second/Canvas/Pop\n",
                  "Second/Canvas/Covered cannot be dragged: 'Cover' covers it"},
         }) {
        // A new game for each case, because windows and popups opened by one would change what the
        // next one finds.
        FixtureGame fresh;
        EXPECT_FALSE(fresh.Play(c.text)) << c.text;
        EXPECT_THAT(fresh.out.str(), HasSubstr(c.report)) << c.text;
    }
}

TEST_F(ScenarioRunnerTest, WaitsRunGameTimeAndTheClockStepSetsTheLocalTime) {
    // Taken before playing, so that the check below measures what the script used and not the age
    // of the world.
    double start = game.world().Time();
    EXPECT_TRUE(Play("wait 1.5\nclock 2026-02-28 23:59:59\nwait 2\n")) << out.str();
    // The waits add up to 1.5 + 2 = 3.5 seconds. Setting the clock moves the local time but adds
    // nothing to the game time.
    EXPECT_NEAR(game.world().Time() - start, 3.5 + Engine::World::FIXED_STEP, 1e-6);  // and the start frame
    // The clock is set to one second before midnight on 28 February and runs on for 2 seconds. As
    // 2026 is no leap year, that gives one second past midnight on 1 March.
    auto expected = Brackwater::LocalDateTime::FromFields({2026, 3, 1, 0, 0, 1}).Seconds();
    EXPECT_NEAR(game.clock().LocalNow(), expected, 1e-3);
}

// The program plays a scenario file headless and answers by its exit code.
TEST(ScenarioProgramTest, TheProgramPlaysAScriptAndFailsAtItsFirstUnmetStep) {
    Testing::TempFolder folder;
    struct Case {
        const char* text;
        int exitCode;
        const char* output;
    };
    // The exit codes tell three endings apart: 0 when the steps are met, 1 at an unmet step, and 2
    // when the script cannot be read and nothing is played.
    for (const Case& c : {Case{"expect-window Showcase\nwait 1\n", 0, "2 steps met"},
                          Case{"wait 0.5\nexpect-window Home\n", 1, ":2: expect-window Home: the window is 'Showcase'"},
                          Case{"wait soon\n", 2, ":1: 'soon' is not a number of seconds"}}) {
        std::filesystem::path file = folder.Path() / "run.scenario";
        // The unnamed stream is destroyed at the end of this statement, which writes the text out
        // and closes the file before the program opens it. Opening it also empties what the case
        // before wrote.
        std::ofstream(file) << c.text;
        auto r = Testing::RunProgram({"--script", file.string(), "--open", "Showcase", "--data-dir",
                                      (folder.Path() / "data").string()});
        EXPECT_EQ(r.exitCode, c.exitCode) << c.text << r.out << r.err;
        // Both outputs are searched together, so the test does not depend on which of them carries
        // the report.
        EXPECT_THAT(r.out + r.err, HasSubstr(c.output)) << c.text;
    }
}

// The fail panel names no code: the step tells the fail by its report, and reads the caption
// the panel shows. The tie scene fails on its own 1.5 s after it opens.
TEST(ScenarioProgramTest, ExpectFailChecksTheCodeAndTheCaptionOfTheFailShown) {
    Testing::TempFolder folder;
    // Looked up instead of written out, so that rewording the caption needs no change here.
    const std::string caption = *Brackwater::Config::FindCaption("CAPTION_C42");
    struct Case {
        std::string check;
        int exitCode;
        std::string output;
    };
    // The second case has the right caption with a wrong code, and the third has the right code
    // without a caption. An omitted caption is compared as an empty one, so it does not mean that
    // any caption will do.
    for (const Case& c : {Case{"expect-fail 42tie " + caption, 0, "2 steps met"},
                          Case{"expect-fail 43SNAKE " + caption, 1, "the fail shown is '42tie' of C42"},
                          Case{"expect-fail 42tie", 1, "the fail '42tie' of C42 reads '" + caption + "'"}}) {
        std::filesystem::path file = folder.Path() / "run.scenario";
        // The limit of 3 seconds is twice the 1.5 seconds the scene takes to fail.
        std::ofstream(file) << "wait-for panel fail 3\n" << c.check << "\n";
        auto r = Testing::RunProgram({"--script", file.string(), "--open", "C42", "--data-dir",
                                      (folder.Path() / "data").string()});
        EXPECT_EQ(r.exitCode, c.exitCode) << c.check << r.out << r.err;
        EXPECT_THAT(r.out + r.err, HasSubstr(c.output)) << c.check;
    }
    // Without the wait the step is checked before the scene has failed, so there is no panel and
    // the run ends with 1.
    std::filesystem::path file = folder.Path() / "none.scenario";
    std::ofstream(file) << "expect-fail 42tie " << caption << "\n";
    auto r = Testing::RunProgram({"--script", file.string(), "--open", "C42", "--data-dir", (folder.Path() / "data").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_THAT(r.out, HasSubstr("the panel shown is 'none'"));
}

// A scenario meets the same on every run, however busy the machine: the platform game's volleys
// draw on the random source, so its fail comes on the same frame only when a run seeds it.
TEST(ScenarioProgramTest, AScenarioMeetsTheSameEveryRun) {
    Testing::TempFolder folder;
    std::filesystem::path file = folder.Path() / "run.scenario";
    // The waits are upper limits: the second leaves up to 100 seconds for the fail, and the frame
    // on which it comes decides how long the run is.
    std::ofstream(file) << "wait-for window IntroGame 5\nopen C35\nwait-for panel fail 100\n";
    std::set<std::string> endings;
    for (int run = 0; run < 3; ++run) {
        // Each run has a data folder of its own, so nothing stored by one can change the course of
        // the next. No seed is given either: the program itself must make the runs alike.
        auto r = Testing::RunProgram(
            {"--script", file.string(), "--data-dir", (folder.Path() / ("data" + std::to_string(run))).string()});
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        endings.insert(r.out.substr(r.out.rfind("tollybrook: ")));  // "tollybrook: N frames in ..."
    }
    // Equal endings fall together in the set, so a size of 1 means that the three runs played the
    // same number of frames. The message shows two endings that differ.
    EXPECT_EQ(endings.size(), 1u) << *endings.begin() << *endings.rbegin();
}

// The scenarios lie beside the fixture folder, not inside it.
std::filesystem::path ScenarioFolder() {
    return std::filesystem::path(TOLLYBROOK_FIXTURE_DIR).parent_path() / "scenarios";
}

// With an error code given, a folder that cannot be opened yields an empty list instead of an
// exception. That matters because the list is also made while tests are being registered, outside
// any test that could report it.
std::vector<std::filesystem::path> GameScenarios() {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(ScenarioFolder(), ec))
        if (entry.path().extension() == ".scenario") files.push_back(entry.path());
    // Directories are listed in no fixed order, so sorting keeps the order of the tests the same
    // everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

// Every scenario of the game in tests/scenarios plays to its end on a fresh data folder, each
// a test of its own.
class GameScenarioTest : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(GameScenarioTest, PlaysToItsEnd) {
    Testing::TempFolder data;
    auto r = Testing::RunProgram({"--script", GetParam().string(), "--data-dir", data.Path().string()});
    EXPECT_EQ(r.exitCode, 0) << GetParam().filename() << "\n" << r.out << r.err;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, GameScenarioTest, ::testing::ValuesIn(GameScenarios()),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& info) {
                             // A test name may hold letters, digits and underscores, so "a-b"
                             // becomes "a_b". Two files whose names differ in nothing but such
                             // characters would get the same name, and names must be unique.
                             std::string name = info.param.stem().string();
                             // The cast in the loop is needed because isalnum is undefined for
                             // negative values, which a plain char outside ASCII can have.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// A fail a level script can end in and no scenario meets is a scene nobody plays to its end:
// each fail, told by its code and the caption its panel shows, is expected by some scenario.
TEST(ScenarioCoverageTest, EveryFailOfTheLevelScriptsIsMetByAScenario) {
    Testing::HeadlessWorld game;
    std::set<std::pair<std::string, std::string>> met;  // code, caption
    for (const auto& file : GameScenarios()) {
        std::string problem;
        // The files are read here but not played. That their steps are really met is shown by the
        // tests made from the same list above.
        std::optional<Scenario> scenario = Scenario::Load(file, problem);
        ASSERT_TRUE(scenario) << problem;
        for (const auto& step : scenario->Steps())
            if (step.verb == "expect-fail") met.emplace(step.words[0], step.rest);
    }
    const auto catalogue = Brackwater::OutcomeCatalogue::Read(Engine::TemplateLibrary::AllNames());
    // With an empty catalogue the loop below would check nothing and the test would pass.
    ASSERT_FALSE(catalogue.fails.empty());
    for (const auto& fail : catalogue.fails) {
        // A fail whose caption is not found counts as shown with an empty one. It is then met by
        // an expect-fail step without a caption, whose remaining text is empty too.
        const std::string* caption = Brackwater::Config::FindCaption(fail.captionField);
        const std::string shown = caption ? *caption : std::string();
        EXPECT_TRUE(met.count({fail.failCode, shown}))
            << "no scenario meets the fail '" << fail.failCode << "' (\"" << shown << "\") of " << fail.caseId;
    }
}

}  // namespace
