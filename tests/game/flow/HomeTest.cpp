/*
 * Opens the Home template over a fresh profile and checks what a visit does to the profile, the
 * signals and the visible elements. Tests prepare UserProfile or Config, call Open, which runs a
 * frame, and then read the window or the recorded signals. Loops that open Home repeatedly close
 * it and run a frame between passes, since the profile and the recorded lines carry over within a
 * test.
 */
#include <gtest/gtest.h>

#include "engine/visual/Text.h"
#include "game/flow/Config.h"
#include "game/flow/GoSlot.h"
#include "game/flow/Home.h"
#include "game/profile/UserProfile.h"
#include "tests/game/flow/IntroFixture.h"

namespace Vorlund::Brackwater::Testing {

namespace {

using Stick::Navigator;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class HomeTest : public IntroFixture {};

TEST_F(HomeTest, EveryVisitRefillsTheLivesToFive) {
    // Covers no money, less than five, exactly five and far more: 30000 also comes down to 5, so a
    // visit sets the amount and does not add to it.
    for (int32_t before : {0, 1, 5, 30000}) {
        UserProfile::SetMoney(before, false);
        // Cleared after SetMoney, so what is heard below comes from the visit. The signal is
        // expected even when the amount was 5 already.
        heard.lines.clear();
        ASSERT_NE(Open("Home"), nullptr) << log.Dump();
        EXPECT_EQ(UserProfile::GetMoney(), Config::BEGIN_MONEY) << "from " << before;
        EXPECT_TRUE(heard.Heard("ChangeMoneySignal(5)")) << "from " << before;
        EXPECT_TRUE(heard.Heard("ScaleTheHeart"));
        Navigator::CloseCurrentWindow();
        headless.Frame();
    }
}

TEST_F(HomeTest, TheDeveloperButtonsShowOnlyInDebugBuildsAndTheVersionIsNamed) {
    for (bool debug : {false, true}) {
        Config::IS_DEBUG = debug;
        Engine::SceneObject* home = Open("Home");
        // Put back before the ASSERT, which may leave the test, so the flag cannot leak into later
        // tests. The window has taken its state from the flag by then, during Open.
        Config::IS_DEBUG = false;
        ASSERT_NE(home, nullptr) << log.Dump();
        EXPECT_EQ(home->Find("Canvas/Developer")->ActiveSelf(), debug);
        EXPECT_EQ(home->Find("Canvas/Version")->GetComponent<Engine::Text>()->text, std::string("Version: ") + TOLLYBROOK_VERSION);
        Navigator::CloseCurrentWindow();
        headless.Frame();
    }
}

TEST_F(HomeTest, TheNewAchievementDotFollowsTheProfileAndTheSignals) {
    auto dotShown = [] { return Navigator::CurrentWindow()->Find("Canvas/Row/AchievementButton/Dot")->ActiveSelf(); };
    // The profile flag is set before Open, because it decides how the dot looks when the window
    // starts; afterwards the signals switch it.
    UserProfile::SetAchievementUpdated(true);
    ASSERT_NE(Open("Home"), nullptr) << log.Dump();
    EXPECT_TRUE(dotShown());
    Stick::Signals::Get<AchievementWindowOpen>().Dispatch();
    EXPECT_FALSE(dotShown());
    Stick::Signals::Get<NewAchievementUnlock>().Dispatch();
    EXPECT_TRUE(dotShown());

    // Compares counts instead of expecting zero, so other listeners do not matter: with n
    // listeners while Home is open, n - 1 must remain once it has closed.
    int32_t unlock = Stick::Signals::Get<NewAchievementUnlock>().ListenerCount();
    Navigator::CloseCurrentWindow();
    headless.Frame();
    EXPECT_EQ(Stick::Signals::Get<NewAchievementUnlock>().ListenerCount(), unlock - 1);
}

TEST_F(HomeTest, TheButtonsStartTheStoryAndOpenTheTrophiesAndTheSlot) {
    ASSERT_NE(Open("Home"), nullptr) << log.Dump();
    Tap("Canvas/Row/SlotButton");
    ASSERT_NE(heard.slotProperty, nullptr);
    EXPECT_EQ(heard.slotProperty->SourceCaseId, Config::HOME_CASE);
    // The size is asserted because the lines below read element 0.
    ASSERT_EQ(heard.slotProperty->ChestList.size(), 1u);
    EXPECT_EQ(heard.slotProperty->ChestList[0].ItemKey, UserProfile::GetItemKey(Config::HOME_CASE, 1));
    EXPECT_EQ(heard.slotProperty->ChestList[0].ItemSprite, "icons/chest");

    Tap("Canvas/Row/AchievementButton");
    EXPECT_EQ(Navigator::PopupCount(), 1u);
    EXPECT_NE(headless.world().Find(Config::ARCHIVEMENT_CASE), nullptr) << log.Dump();
    // The popup is closed first, since the next tap goes by screen position.
    Navigator::CloseCurrentPopup();
    headless.Frame();

    // Cleared so that the click sound heard below belongs to the start button and not to the two
    // tapped before.
    heard.lines.clear();
    Tap("Canvas/StartButton");
    EXPECT_TRUE(heard.Heard("PlaySoundAdditional(" + std::to_string(static_cast<int>(SOUND_TYPE::BUTTON_CLICK)) + ")"));
    ASSERT_NE(Navigator::CurrentWindow(), nullptr);
    EXPECT_EQ(Navigator::CurrentWindow()->name, Config::INTRO_PRISON_CASE);
}

TEST_F(HomeTest, DeveloperMoneyGoesPastTheCapsOnlyAtHome) {
    struct Case {
        const char* what;
        // A plain function pointer suffices, as the lambdas in the table capture nothing.
        void (*add)(Engine::SceneObject&);
        int32_t money, spins;
    };
    // The first row adds to the five lives that opening Home has just set, and its spins may pass
    // the limit. The second sets the money to 1000000 whatever it was before, and its spins stop
    // at Config::SLOT_SPINS_LIMIT.
    const Case cases[] = {
        {"home adds", [](Engine::SceneObject& o) { o.GetComponent<Home>()->AddQuickMoney(); },
         Config::BEGIN_MONEY + Home::QUICK_MONEY, Config::BEGIN_SPINS + Home::QUICK_SPINS},
        {"a slot target sets, within the spin limit", [](Engine::SceneObject& o) { o.AddComponent<GoSlot>()->AddQuickMoney(); },
         1000000, Config::SLOT_SPINS_LIMIT},
    };
    for (const Case& c : cases) {
        // Spins carry over from one row to the next, so they are reset here; the money needs no
        // reset because Open refills it.
        UserProfile::SetSpin(Config::BEGIN_SPINS);
        Engine::SceneObject* home = Open("Home");
        ASSERT_NE(home, nullptr) << log.Dump();
        c.add(*home);
        EXPECT_EQ(UserProfile::GetMoney(), c.money) << c.what;
        EXPECT_EQ(UserProfile::GetSpin(), c.spins) << c.what;
        Navigator::CloseCurrentWindow();
        headless.Frame();
    }
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
