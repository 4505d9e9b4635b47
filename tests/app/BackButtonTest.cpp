/*
 * Presses back over a window with no popup, then over two stacked popups, and asks the navigator
 * after each press what is left. One press takes away one popup, and the window returns only with
 * the last.
 */
#include <gtest/gtest.h>

#include "app/GameRunner.h"
#include "framework/navigation/Navigator.h"
#include "tests/support/HeadlessWorld.h"

using Vorlund::App::GameRunner;
using Vorlund::Stick::Navigator;
using Vorlund::Testing::HeadlessWorld;

namespace {

TEST(BackButtonTest, ClosesTheTopPopupAndShowsTheWindowAfterTheLastOne) {
    HeadlessWorld headless{HeadlessWorld::Fixtures("render/back")};
    Navigator::OpenWindow("Home");
    Vorlund::Engine::SceneObject* home = Navigator::CurrentWindow();
    ASSERT_NE(home, nullptr);
    GameRunner::GoBack();
    EXPECT_TRUE(home->ActiveSelf()) << "without a popup, nothing happens";
    EXPECT_EQ(Navigator::CurrentWindow(), home);

    // Hidden by hand, so that the window's return after the second press can only come from
    // GoBack.
    Navigator::HideCurrentWindow();
    Navigator::OpenPopup("PopA");
    Navigator::OpenPopup("PopB");
    GameRunner::GoBack();
    EXPECT_EQ(Navigator::PopupCount(), 1u);
    EXPECT_TRUE(headless.world().Find("PopA"));
    EXPECT_FALSE(home->ActiveSelf()) << "another popup is still over the window";

    GameRunner::GoBack();
    EXPECT_EQ(Navigator::PopupCount(), 0u);
    EXPECT_TRUE(home->ActiveSelf());
}

}  // namespace
