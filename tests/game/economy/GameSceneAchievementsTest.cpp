/*
 * Loads the real GameScene template into the headless world and drives it only through
 * ShowFailSignal, then looks at which children hang under the achievement panel. The profile is
 * prepared before the scene exists, and the scene is torn down while the fixture's world and store
 * are still there.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/economy/AchievementItem.h"
#include "game/flow/Case.h"
#include "game/flow/CaseController.h"
#include "game/profile/UserProfile.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/support/ScriptedAdService.h"

namespace Vorlund::Brackwater {
namespace {

using Engine::SceneObject;
using Stick::Signals;

// The real game scene: its controller routes an earned achievement to the panel it holds.
class GameSceneAchievementsTest : public EconomyFixture {
protected:
    GameSceneAchievementsTest() {
        UserProfile::SetFirstTime();
        scene = Engine::TemplateLibrary::Load("GameScene")->Instantiate(world());
        Frame();
    }
    // This body runs before the base destructor resets the world, so the scene can still be
    // destroyed and collected in it.
    ~GameSceneAchievementsTest() override {
        Stick::Navigator::CloseCurrentWindow();
        world().Destroy(scene);
        world().CollectGarbage();
        Engine::Logger::SetHandler(nullptr);  // the controller installed the game's log filter
    }
    SceneObject& Popups() const { return *scene->Find("AchievementPanel"); }

    Testing::ScriptedAdService ads;
    SceneObject* scene = nullptr;
};

TEST_F(GameSceneAchievementsTest, TheTwentySecondDistinctFailSlidesThePrisonMasterIn) {
    ASSERT_NE(scene, nullptr) << log.Dump();
    for (int n = 1; n <= 21; ++n)
        Signals::Get<ShowFailSignal>().Dispatch(Case::FailInfo("C0", "f" + std::to_string(n), "", 1));
    EXPECT_TRUE(Popups().Children().empty());
    // Code f1 was already used under C0, but with C1 it makes a new pair, so this is fail 21 + 1 =
    // 22.
    Signals::Get<ShowFailSignal>().Dispatch(Case::FailInfo("C1", "f1", "", 1));
    ASSERT_EQ(Popups().Children().size(), 1u);
    EXPECT_EQ(Popups().Children().front()->GetComponent<AchievementItem>()->type, ARCHIVE_TYPE::PRISON_MASTER);
    EXPECT_EQ(UserProfile::GetTotalFailCount(), 22);  // counted by the panel too
    // A 23rd distinct fail must not bring the item back, so the panel is empty once the first one
    // has left.
    Signals::Get<ShowFailSignal>().Dispatch(Case::FailInfo("C1", "f2", "", 1));
    Run(5.0);
    EXPECT_TRUE(Popups().Children().empty());  // shown once, and gone
}

}  // namespace
}  // namespace Vorlund::Brackwater
