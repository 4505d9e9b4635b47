/*
 * Checks how Navigator opens, stacks, hides and closes windows and popups that it finds by name in
 * the "navigation" fixtures. The cases call Navigator directly and step frames where something has
 * to run or be freed first. A close changes Navigator's own counts at once, while the closed
 * objects leave the world only with a frame step, so the two are checked apart. Probe components
 * record their callbacks in the global order list or in a counter of their own.
 */
#include <gtest/gtest.h>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/navigation/Navigator.h"
#include "framework/navigation/VorWindow.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

using namespace Vorlund;
using namespace Vorlund::Engine;
using Stick::Navigator;
using Testing::HeadlessWorld;

namespace {

// Global because Navigator creates the probe and a case has no chance to hand it a log. SetUp
// empties it, or calls from an earlier case would show up in the next.
std::vector<std::string> order;

class WindowProbe : public Stick::VorWindow<Stick::VorProperty> {
public:
    void Awake() override { order.push_back("Awake"); }
    void OnEnable() override { order.push_back("OnEnable"); }
    void Start() override { order.push_back("Start"); }

protected:
    void OnPropertiesSet() override { order.push_back("OnPropertiesSet"); }
};
TOLLYBROOK_COMPONENT(WindowProbe);

// Closes its own window from inside a signal handler or a routine, as case scripts do.
class Closer : public Component {
public:
    // The signal outlives the window, so the listener added here must be removed in OnDestroy;
    // otherwise a later Dispatch would call a freed object.
    void Awake() override { Stick::Signals::Get<Brackwater::HomeSignal>().AddListener(this, &Closer::OnHome); }
    void OnDestroy() override { Stick::Signals::Get<Brackwater::HomeSignal>().RemoveListener(this, &Closer::OnHome); }
    void OnHome() {
        Navigator::CloseCurrentWindow();
        ++handled;  // still safe: the object is freed at the end of the frame step
    }
    // The wait moves the close into a later frame step, so the window is closed from inside its
    // own running routine and not from the case's call to StartRoutine.
    Routine CloseLater() {
        co_await Wait(0.5f);
        Navigator::CloseCurrentWindow();
        ++handled;
        co_await NextFrame();  // never resumed: the window is gone
        ++handled;
    }
    int handled = 0;
};
TOLLYBROOK_COMPONENT(Closer);

class NavigatorTest : public ::testing::Test {
protected:
    void SetUp() override { order.clear(); }
    HeadlessWorld headless{HeadlessWorld::Fixtures("navigation")};
};

TEST_F(NavigatorTest, MissingTemplateChangesNothing) {
    Navigator::OpenWindow("Win");
    SceneObject* window = Navigator::CurrentWindow();
    Testing::LogCapture log;
    Navigator::OpenWindow("Nowhere");
    EXPECT_EQ(Navigator::CurrentWindow(), window);
    // OpenCount covers windows and popups together; here it must still count Win alone.
    EXPECT_EQ(Navigator::OpenCount(), 1u);
    EXPECT_FALSE(Navigator::IsKeyExist("Nowhere"));
    EXPECT_TRUE(log.Contains(LogType::Warning, {"Nowhere"}));
}

TEST_F(NavigatorTest, OpeningANameTwiceKeepsOneCopy) {
    Navigator::OpenPopup("Map");
    SceneObject* first = headless.world().Find("Map");
    Navigator::OpenPopup("Map");
    EXPECT_EQ(Navigator::PopupCount(), 1u);
    EXPECT_EQ(Navigator::OpenCount(), 1u);
    EXPECT_TRUE(first->ActiveSelf());
}

TEST_F(NavigatorTest, PopupStackShowsOnlyTheTopAndUnwinds) {
    Navigator::OpenWindow("Win");
    SceneObject* window = Navigator::CurrentWindow();
    Navigator::HideCurrentWindow();
    Navigator::OpenPopup("PopA");
    SceneObject* a = headless.world().Find("PopA");
    Navigator::OpenPopup("PopB");
    SceneObject* b = headless.world().Find("PopB");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // A Ref turns false once its object is destroyed, so it can be tested after PopA is closed,
    // when the raw pointer would still be non-null.
    Ref<SceneObject> aRef(a);
    EXPECT_FALSE(aRef->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());

    Navigator::CloseCurrentPopup();
    // Reading through the raw pointer works here because no frame step has run since the close.
    EXPECT_TRUE(b->IsDestroyed());
    EXPECT_TRUE(aRef->ActiveSelf());
    Navigator::CloseCurrentPopup();
    EXPECT_FALSE(aRef);
    EXPECT_EQ(Navigator::PopupCount(), 0u);
    EXPECT_FALSE(window->ActiveSelf());  // stays hidden until shown
    Navigator::ShowCurrentWindow();
    EXPECT_TRUE(window->ActiveSelf());
}

TEST_F(NavigatorTest, ClosingTheWindowClosesItsPopupsAndForgetsEverything) {
    Navigator::OpenWindow("Win");
    Navigator::OpenPopup("PopA");
    Navigator::OpenPopup("PopB");
    // One call has to take three entries with it: the window and both popups above it.
    Navigator::CloseCurrentWindow();
    EXPECT_EQ(Navigator::CurrentWindow(), nullptr);
    EXPECT_EQ(Navigator::PopupCount(), 0u);
    EXPECT_EQ(Navigator::OpenCount(), 0u);
    headless.Frame();
    EXPECT_EQ(headless.world().ObjectCount(), 0u);
}

TEST_F(NavigatorTest, PropertiesArriveAfterCreationAndBeforeStart) {
    auto props = std::make_shared<Stick::VorProperty>(Analytics::START_CASE_TYPE::MAP);
    props->VariantId = 2;
    Navigator::OpenWindow("Win", props);
    headless.Frame();
    // A window can rely on its properties in Start, but not yet in Awake or OnEnable.
    EXPECT_EQ(order, (std::vector<std::string>{"Awake", "OnEnable", "OnPropertiesSet", "Start"}));
    auto* window = Navigator::CurrentWindow()->GetComponent<WindowProbe>();
    EXPECT_EQ(window->Properties()->VariantId, 2);
}

TEST_F(NavigatorTest, AClosedNameOpensAgainAsAFreshCopy) {
    Navigator::OpenWindow("Win");
    // Marks the first copy. If the second open reused it, Body would still be inactive.
    Navigator::CurrentWindow()->Find("Body")->SetActive(false);
    Navigator::CloseCurrentWindow();
    Navigator::OpenWindow("Win");
    ASSERT_NE(Navigator::CurrentWindow(), nullptr);
    EXPECT_TRUE(Navigator::CurrentWindow()->Find("Body")->ActiveSelf());
    EXPECT_EQ(Navigator::OpenCount(), 1u);
}

TEST_F(NavigatorTest, WindowClosesItselfFromASignalHandler) {
    Navigator::OpenWindow("Closer");
    auto* closer = Navigator::CurrentWindow()->GetComponent<Closer>();
    Stick::Signals::Get<Brackwater::HomeSignal>().Dispatch();
    EXPECT_EQ(closer->handled, 1);  // memory still valid within the frame step
    headless.Run(0.1);
    EXPECT_EQ(headless.world().ObjectCount(), 0u);
    EXPECT_EQ(Stick::Signals::Get<Brackwater::HomeSignal>().ListenerCount(), 0);
    Stick::Signals::Get<Brackwater::HomeSignal>().Dispatch();  // nobody left to call
}

TEST_F(NavigatorTest, WindowClosesItselfFromARoutine) {
    Navigator::OpenWindow("Closer");
    auto* closer = Navigator::CurrentWindow()->GetComponent<Closer>();
    closer->StartRoutine(closer->CloseLater());
    // One second covers the half-second wait and the frames after it. The closer pointer must not
    // be read from here on, as its object is gone.
    headless.Run(1.0);
    EXPECT_EQ(Navigator::CurrentWindow(), nullptr);
    EXPECT_EQ(headless.world().ObjectCount(), 0u);
}

}  // namespace
