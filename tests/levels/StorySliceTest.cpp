/*
 * Plays single cases of the story in a headless world without the game scene's controller. The
 * fixture installs a store and an analytics recorder, opens windows through the navigator and
 * listens to the three signals by which a case ends. The tests wait for boards, tap jump targets
 * and tap hidden spots, then read the window, the recorded endings or the profile. Each test plays
 * its cases in one world, closing a window before the next opens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/visual/Camera.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace Vorlund::Brackwater {
namespace {

using Stick::Navigator;
using Stick::Signals;

// How a case window ended, as the root controller would hear it.
struct Ending {
    Ending() {
        Signals::Get<SwitchCaseSignal>().AddListener(this, &Ending::Switch);
        Signals::Get<ShowFailSignal>().AddListener(this, &Ending::Fail);
        Signals::Get<GoToTheCase>().AddListener(this, &Ending::Jump);
    }
    // The signals hold this object's address, so each listener added above has to be removed
    // before it goes.
    ~Ending() {
        Signals::Get<SwitchCaseSignal>().RemoveListener(this, &Ending::Switch);
        Signals::Get<ShowFailSignal>().RemoveListener(this, &Ending::Fail);
        Signals::Get<GoToTheCase>().RemoveListener(this, &Ending::Jump);
    }
    Ending(const Ending&) = delete;
    Ending& operator=(const Ending&) = delete;
    // The request is resolved to its target and then retargeted, so the line names the case that
    // results, as Jump does for its id.
    void Switch(const std::shared_ptr<const Stick::CaseData>& request) {
        lines.push_back("next " + Config::RetargetCase(Config::GetTargetCase(*request)));
    }
    void Fail(const std::string& info) { lines.push_back("fail " + info); }
    void Jump(const std::string& caseId) { lines.push_back("jump " + Config::RetargetCase(caseId)); }
    std::vector<std::string> lines;
};

class StorySliceTest : public ::testing::Test {
protected:
    StorySliceTest() {
        Engine::Prefs::Install(&store);
        recorder.Install();
    }
    // This body runs before the members are destroyed, so Prefs lets go of the store while it
    // still exists.
    ~StorySliceTest() override { Engine::Prefs::Install(nullptr); }

    // Runs one frame before handing the window back; the result may be null, which the tests check
    // first.
    Engine::SceneObject* Open(const std::string& caseId) {
        Navigator::OpenWindow(caseId);
        headless.Frame();
        return Navigator::CurrentWindow();
    }

    Engine::KeyValueStore store;
    Testing::AnalyticsRecorder recorder;
    Testing::HeadlessWorld headless;
    Testing::LogCapture log;
    // Declared last, so it is destroyed first and stops listening while the world still stands.
    Ending ending;
};

TEST_F(StorySliceTest, TheBoardsComeAfterASecondWithTheirCards) {
    struct BoardCase {
        const char* caseId;
        std::size_t cards;
    };
    for (const BoardCase c : {BoardCase{"C0", 4}, BoardCase{"0", 2}}) {
        SCOPED_TRACE(c.caseId);
        Engine::SceneObject* window = Open(c.caseId);
        ASSERT_NE(window, nullptr) << log.Dump();
        Engine::SceneObject* board = window->Find(Case::SELECTION_CHILD);
        ASSERT_NE(board, nullptr);
        EXPECT_FALSE(board->ActiveSelf());
        // With the frame run by Open this passes the one second mark by about a tenth.
        headless.Run(1.1);
        EXPECT_TRUE(board->ActiveSelf());
        EXPECT_EQ(board->Find("Items")->Children().size(), c.cards);
        Navigator::CloseCurrentWindow();
        headless.Frame();
    }
}

// The jumps the case graph does not make: into the old wing's tree, and from the store down
// the service lift.
TEST_F(StorySliceTest, TheJumpTargetsLeadWhereTheStoryGoesOn) {
    struct JumpCase {
        const char* caseId;
        const char* target;  // the tapped object
        const char* ending;
    };
    for (const JumpCase c : {JumpCase{"C0.4", "Tunnel", "jump 0"}, JumpCase{"0.1.0.0", "LiftDoor", "jump C14"}}) {
        SCOPED_TRACE(c.caseId);
        // The listener outlives the round, and the check below wants this round's line alone.
        ending.lines.clear();
        Engine::SceneObject* window = Open(c.caseId);
        ASSERT_NE(window, nullptr) << log.Dump();
        // The target stands in world units while a tap is given in screen pixels; the depth is
        // dropped.
        const Engine::Vector3 at =
            Engine::Camera::Main()->WorldToScreenPoint(window->Find(c.target)->transform.Position());

        Engine::Input::Tap({at.x, at.y});
        headless.Frame();

        // The whole list must match, so a second ending beside the jump fails too.
        EXPECT_THAT(ending.lines, ::testing::ElementsAre(c.ending));
        Navigator::CloseCurrentWindow();
        headless.Frame();
    }
}

// Hidden spots answer a tap wherever the scene is.
TEST_F(StorySliceTest, TheHiddenSpotsOfTheSliceAreFoundByATap) {
    struct SpotCase {
        const char* caseId;
        const char* spot;
        const char* shown;  // what the tap reveals, if anything
        std::function<bool()> found;
    };
    // Each check is a function because it is asked twice, before and after the tap. The tally
    // reveals nothing, so its null skips both visibility checks.
    const SpotCase spots[] = {
        {"C0", "Tally", nullptr, [] { return UserProfile::IsArchivementGot(ARCHIVE_TYPE::SECRET_1); }},
        {"C1.0", "LuckyTile", "LuckyTile/Sign",
         [] { return UserProfile::IsGotLuckyNumber(LUCKY_NUMBER::LUCKY_CORRIDOR); }},
    };
    for (const SpotCase& c : spots) {
        SCOPED_TRACE(c.caseId);
        Engine::SceneObject* window = Open(c.caseId);
        ASSERT_NE(window, nullptr) << log.Dump();
        // A spot already found would make the check after the tap pass without it.
        EXPECT_FALSE(c.found());
        if (c.shown) EXPECT_FALSE(window->Find(c.shown)->ActiveSelf());
        const Engine::Vector3 spot = Engine::Camera::Main()->WorldToScreenPoint(window->Find(c.spot)->transform.Position());

        Engine::Input::Tap({spot.x, spot.y});
        headless.Frame();

        EXPECT_TRUE(c.found());
        if (c.shown) EXPECT_TRUE(window->Find(c.shown)->ActiveSelf());
        Navigator::CloseCurrentWindow();
        headless.Frame();
    }
}

}  // namespace
}  // namespace Vorlund::Brackwater
