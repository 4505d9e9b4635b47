/*
 * Feeds pointer events into the input queue, runs frames and checks what buttons, probes and
 * polling scripts see. Queued events take effect during the next frame, in the order they were
 * pushed, and several may share one frame. Whatever takes the press also gets the drags and the
 * release, and a click further needs the release to be over the button. The shared scene helper
 * converts canvas points to screen points.
 */
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/visual/Button.h"
#include "engine/visual/Text.h"
#include "tests/engine/input/InputTestScene.h"

using namespace Vorlund::Engine;
using namespace Vorlund::Engine::InputTesting;

namespace {

// One press and release with the number of clicks it should cause.
struct ClickCase {
    const char* name;
    Vector2 press, release;  // canvas points
    bool interactable;
    int clicks;
};

class ButtonClickTest : public ::testing::TestWithParam<ClickCase> {};

// A 200 x 100 button at the centre with a 150 x 50 label on it.
TEST_P(ButtonClickTest, FiresOnPressAndReleaseOverIt) {
    const ClickCase& c = GetParam();
    InputScene scene;
    Image* background = scene.AddImage("Play", {0, 0}, {200, 100});
    auto* button = background->Owner().AddComponent<Button>();
    button->interactable = c.interactable;
    // The label is a child lying over the button, so a press on it must be passed up to the
    // button's object.
    SceneObject* label = scene.world.CreateObject("Label", &background->Owner());
    label->AddComponent<Text>()->size = {150, 50};
    int clicks = 0;
    button->onClick.Add(*button, "count", [&] { ++clicks; });

    Input::PushPointerDown(InputScene::OnScreen(c.press));
    scene.Frame();
    Input::PushPointerUp(InputScene::OnScreen(c.release));
    scene.Frame();
    EXPECT_EQ(clicks, c.clicks);
}

// The button reaches 100 across and 50 up from its centre, the label only 75 and 25. So (90, 40)
// hits the bare button, (0, 0) hits the label and (0, 300) misses both.
INSTANTIATE_TEST_SUITE_P(
    Button, ButtonClickTest,
    ::testing::Values(ClickCase{"PressAndReleaseOver", {90, 40}, {-90, -40}, true, 1},
                      ClickCase{"OnItsLabel", {0, 0}, {10, 0}, true, 1},
                      ClickCase{"ReleasedElsewhere", {0, 0}, {0, 300}, true, 0},
                      ClickCase{"PressedElsewhere", {0, 300}, {0, 0}, true, 0},
                      ClickCase{"NotInteractable", {0, 0}, {0, 0}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputSystemTest, DragsAndTheReleaseGoToWhatTookThePress) {
    InputScene scene;
    auto* dragged = scene.AddImage("Card", {100, 0}, {100, 100})->Owner().AddComponent<PointerProbe>();
    auto* other = scene.AddImage("Slot", {0, 400}, {100, 100})->Owner().AddComponent<PointerProbe>();

    Input::PushPointerDown(InputScene::OnScreen({100, 0}));
    scene.Frame();
    ExpectNear(dragged->last.worldPosition, {1, 0, 0});  // 100 px a world unit
    // Already off the card, whose top edge is at y = 50; the next move is over the other image,
    // yet both drags go to the card.
    Input::PushPointerMove(InputScene::OnScreen({100, 150}));
    Input::PushPointerMove(InputScene::OnScreen({0, 400}));
    Input::PushPointerUp(InputScene::OnScreen({0, 400}));
    scene.Frame();

    EXPECT_EQ(dragged->calls, (std::vector<std::string>{"down", "drag", "drag", "up"}));
    // The release comes at the point of the last move, so nothing is left to report as movement.
    EXPECT_EQ(dragged->last.delta, (Vector2{0, 0}));
    EXPECT_EQ(dragged->last.screenPosition, InputScene::OnScreen({0, 400}));
    EXPECT_TRUE(other->calls.empty());
}

TEST(InputSystemTest, ADragReportsTheMoveSinceTheLastEvent) {
    InputScene scene;
    auto* probe = scene.AddImage("Card", {0, 0}, {100, 100})->Owner().AddComponent<PointerProbe>();
    Input::PushPointerDown(InputScene::OnScreen({0, 0}));
    Input::PushPointerMove(InputScene::OnScreen({30, -20}));
    // Press and move share this frame, and the delta is still measured from the press: (30, -20) -
    // (0, 0).
    scene.Frame();
    EXPECT_EQ(probe->last.delta, (Vector2{30, -20}));
    ExpectNear(probe->last.worldPosition, {0.3f, -0.2f, 0});
}

// Reads the pointer as a script's Update does.
class ButtonReader : public Component {
public:
    // One entry for each frame, so an index in the expected lists is a frame number counted from
    // zero.
    std::vector<bool> down, held;
    void Update() override {
        down.push_back(Input::GetMouseButtonDown(0));
        held.push_back(Input::GetMouseButton(0));
        EXPECT_FALSE(Input::GetMouseButtonDown(1));
    }
};

TEST(InputSystemTest, TheButtonWentDownOnlyInTheFrameOfThePress) {
    InputScene scene;
    auto* reader = scene.world.CreateObject("Reader")->AddComponent<ButtonReader>();
    scene.Frame();
    Input::PushPointerDown({10, 10});  // over nothing: still a press
    scene.Frame();
    scene.Frame();
    Input::PushPointerUp({10, 10});
    scene.Frame();
    // A tap presses and releases within one frame: the button counts as gone down in it, but is no
    // longer held when Update reads it.
    Input::Tap({20, 20});
    scene.Frame();

    EXPECT_EQ(reader->down, (std::vector<bool>{false, true, false, false, true}));
    EXPECT_EQ(reader->held, (std::vector<bool>{false, true, true, false, false}));
    EXPECT_EQ(Input::MousePosition(), (Vector3{20, 20, 0}));
}

TEST(InputSystemTest, ThePointerIsOverTheInterfaceOnlyAboveARaycastTarget) {
    InputScene scene;
    scene.AddImage("Panel", {0, 0}, {100, 100});
    // Visible like the panel; only the flag keeps the pointer from counting as over the interface
    // here.
    scene.AddImage("Caption", {0, 300}, {100, 100})->raycastTarget = false;

    Input::PushPointerMove(InputScene::OnScreen({0, 0}));
    scene.Frame();
    EXPECT_TRUE(Input::IsPointerOverInterface());
    Input::PushPointerMove(InputScene::OnScreen({0, 300}));
    scene.Frame();
    EXPECT_FALSE(Input::IsPointerOverInterface());
}

TEST(InputSystemTest, FollowsOnlyThePointerThatWentDownFirst) {
    InputScene scene;
    auto* first = scene.AddImage("First", {-200, 0}, {100, 100})->Owner().AddComponent<PointerProbe>();
    auto* second = scene.AddImage("Second", {200, 0}, {100, 100})->Owner().AddComponent<PointerProbe>();

    Input::PushPointerDown(InputScene::OnScreen({-200, 0}), 0);
    // The last argument tells pointers apart. Pointer 1 goes down while pointer 0 is held, so its
    // press, move and release are all ignored.
    Input::PushPointerDown(InputScene::OnScreen({200, 0}), 1);
    Input::PushPointerMove(InputScene::OnScreen({200, 10}), 1);
    Input::PushPointerUp(InputScene::OnScreen({200, 10}), 1);
    scene.Frame();
    // The release of pointer 1 must not let go of the button that pointer 0 holds.
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::PushPointerUp(InputScene::OnScreen({-200, 0}), 0);
    scene.Frame();

    EXPECT_EQ(first->calls, (std::vector<std::string>{"down", "up"}));
    EXPECT_TRUE(second->calls.empty());
}

TEST(InputSystemTest, APressWhoseReleaseWasLostIsReleasedWithoutAClick) {
    InputScene scene;
    Image* image = scene.AddImage("Play", {0, 0}, {100, 100});
    auto* probe = image->Owner().AddComponent<PointerProbe>();
    auto* button = image->Owner().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add(*button, "count", [&] { ++clicks; });

    Input::PushPointerDown(InputScene::OnScreen({0, 0}));
    // A second press with no release between them: the first must be closed before this one is
    // delivered.
    Input::PushPointerDown(InputScene::OnScreen({0, 0}));
    Input::PushPointerUp(InputScene::OnScreen({0, 0}));
    scene.Frame();

    // The first "up" is supplied for the lost release and gives no click; only the second press,
    // with its real release, counts.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"down", "up", "down", "up"}));
    EXPECT_EQ(clicks, 1);
}

// A click that closes the window holding the button.
class Closer : public Component {
public:
    // Called from inside the click, so the button's own object is destroyed while its event is
    // still being handled.
    void Close() { Destroy(&Owner()); }
};

TEST(InputSystemTest, AButtonMayDestroyItsOwnObjectWhenClicked) {
    InputScene scene;
    Image* image = scene.AddImage("Close", {0, 0}, {100, 100});
    auto* button = image->Owner().AddComponent<Button>();
    auto* closer = image->Owner().AddComponent<Closer>();
    button->onClick.Add(*closer, "close", [closer] { closer->Close(); });

    Input::Tap(InputScene::OnScreen({0, 0}));
    scene.Frame();
    EXPECT_EQ(scene.world.Find("Canvas/Close"), nullptr);
    // Taps the same spot once the button is gone; input must not reach for the destroyed object.
    Input::Tap(InputScene::OnScreen({0, 0}));
    scene.Frame();
}

}  // namespace
