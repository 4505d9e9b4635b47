/*
 * Loads GameScene into a headless world, runs one frame and checks that the controller's
 * references are filled. It then drives the fail and success panels through signals alone, and
 * finally tears the scene down and expects an empty world.
 */
#include <gtest/gtest.h>

#include "engine/content/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/choices/FailPanel.h"
#include "game/economy/AchievementPanel.h"
#include "game/flow/Case.h"
#include "game/flow/CaseController.h"
#include "game/profile/UserProfile.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace Vorlund::Brackwater {
namespace {

using Stick::Signals;

// The game scene the program opens: every panel the controller holds is there, hidden until
// a result shows it, and the scene goes without leaving anything behind.
TEST(GameSceneTest, HoldsEveryPanelTheControllerShows) {
    Engine::KeyValueStore store;
    Engine::Prefs::Install(&store);
    Testing::AnalyticsRecorder recorder;
    recorder.Install();
    // No template folder is passed, unlike in CaseControllerTest, so the scene does not come from
    // that fixture's small templates.
    Testing::HeadlessWorld headless;
    Testing::LogCapture log;

    Engine::Template* scene = Engine::TemplateLibrary::Load("GameScene");
    ASSERT_NE(scene, nullptr) << log.Dump();
    Engine::SceneObject* game = scene->Instantiate(headless.world());
    ASSERT_NE(game, nullptr) << log.Dump();
    headless.Frame();
    auto* controller = game->GetComponent<CaseController>();
    ASSERT_NE(controller, nullptr);

    // The two panels dereferenced below stop the test when missing; the other references are just
    // compared, so one run can report several gaps.
    ASSERT_NE(controller->failPanelObj.Get(), nullptr);
    ASSERT_NE(controller->successPanelObj.Get(), nullptr);
    EXPECT_NE(controller->achievementPanelObj.Get(), nullptr);
    EXPECT_NE(controller->aPanel.Get(), nullptr);
    EXPECT_NE(controller->coinPanel.Get(), nullptr);
    EXPECT_NE(controller->notificationConsole.Get(), nullptr);
    EXPECT_FALSE(controller->failPanelObj->ActiveSelf());
    EXPECT_FALSE(controller->successPanelObj->ActiveSelf());
    EXPECT_NE(controller->failPanelObj->GetComponent<FailPanel>(), nullptr);

    // The controller must have had its first frame by now. The signals are dispatched directly,
    // with no case window taking part, and one hide signal has to put both panels away.
    Signals::Get<ShowFailSignal>().Dispatch(Case::FailInfo("C0", "wash", "", 1));
    EXPECT_TRUE(controller->failPanelObj->ActiveSelf());
    Signals::Get<ShowSuccessSignal>().Dispatch("C0");
    EXPECT_TRUE(controller->successPanelObj->ActiveSelf());
    Signals::Get<HideSuccessFailSignal>().Dispatch();
    EXPECT_FALSE(controller->failPanelObj->ActiveSelf());
    EXPECT_FALSE(controller->successPanelObj->ActiveSelf());

    // The count covers the whole world, so the open window is closed as well as the scene;
    // destroyed objects leave the count once the garbage is collected.
    Stick::Navigator::CloseCurrentWindow();
    headless.world().Destroy(game);
    headless.world().CollectGarbage();
    EXPECT_EQ(headless.world().ObjectCount(), 0u);
    Engine::Logger::SetHandler(nullptr);
    // The store is a local variable, so it is uninstalled before it goes out of scope.
    Engine::Prefs::Install(nullptr);
}

}  // namespace
}  // namespace Vorlund::Brackwater
