/*
 * Checks the moving parts of the interface over simulated time: a popup's opening, a stamp, screen
 * anchors and a pulse. Most tests call Open() to build a popup from a fixture template, run the
 * world for a set time and read the transforms and colours of its children. Hiding and showing an
 * object through SetActive() matters throughout, because it puts the resting values back and
 * starts the motion afresh. The last test builds another template and demands a silent log.
 */
#include <gtest/gtest.h>

#include "engine/content/TemplateLibrary.h"
#include "engine/visual/Image.h"
#include "engine/visual/Pulse.h"
#include "engine/visual/ScreenAnchor.h"
#include "engine/visual/Stamp.h"
#include "tests/engine/visual/ScreenSize.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

using namespace Vorlund;
using namespace Vorlund::Engine;

namespace {

class TransitionTest : public ::testing::Test {
protected:
    Testing::HeadlessWorld headless{Testing::HeadlessWorld::Fixtures("render")};
    SceneObject* popup = nullptr;

    // Leaves its result in popup instead of returning it, because ASSERT_NE can only be used in a
    // function that returns void.
    void Open() {
        Template* t = TemplateLibrary::Load("KitPopup");
        ASSERT_NE(t, nullptr);
        popup = t->Instantiate(headless.world());
        ASSERT_NE(popup, nullptr);
    }
    float PanelScale() const { return popup->Find("Panel")->transform.localScale.x; }
    float DimmerAlpha() const { return popup->Find("Dimmer")->GetComponent<Image>()->color.a; }
};

TEST_F(TransitionTest, APopupGrowsFromItsStartScaleWithTheDimmerFadingIn) {
    Open();
    EXPECT_FLOAT_EQ(PanelScale(), 0.85f);
    EXPECT_FLOAT_EQ(DimmerAlpha(), 0.0f);
    headless.Run(0.15);
    EXPECT_GT(PanelScale(), 0.95f);  // backs out past 1 before it settles
    EXPECT_GT(DimmerAlpha(), 0.2f);
    headless.Run(0.15);
    // By 0.3 s the motion is over, and the scale must be back at the template's value, not merely
    // close after the overshoot.
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
    EXPECT_NEAR(DimmerAlpha(), 128 / 255.0f, 1e-3f);
}

TEST_F(TransitionTest, APopupHiddenHalfwayComesBackWholeAndGrowsAgain) {
    Open();
    headless.Run(0.1);
    popup->SetActive(false);
    // No frame runs between hiding and these checks, so the resting scale and alpha must be
    // restored by SetActive(false) itself.
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
    EXPECT_NEAR(DimmerAlpha(), 128 / 255.0f, 1e-3f);
    popup->SetActive(true);
    EXPECT_FLOAT_EQ(PanelScale(), 0.85f);
    headless.Run(0.3);
    // The second showing must also end at 1, not at the scale the first had reached when it was
    // cut off after 0.1 s.
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
}

TEST_F(TransitionTest, TheStampSlamsDownToItsOwnScaleAndTurnThenLands) {
    Open();
    SceneObject* stamp = popup->Find("Stamp");
    auto* component = stamp->GetComponent<Stamp>();
    EXPECT_FLOAT_EQ(stamp->transform.localScale.x, 2.0f);
    // The stamp rests at -12 degrees, and turn is added to that at the start. Reading turn from
    // the component keeps the check valid when the template's value changes.
    EXPECT_FLOAT_EQ(stamp->transform.localEulerAngles.z, -12.0f + component->turn);
    EXPECT_FALSE(component->HasLanded());
    headless.Run(0.35);
    EXPECT_TRUE(component->HasLanded());
    EXPECT_FLOAT_EQ(stamp->transform.localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(stamp->transform.localEulerAngles.z, -12.0f);

    stamp->SetActive(false);
    stamp->SetActive(true);  // each showing slams again
    EXPECT_FALSE(component->HasLanded());
    EXPECT_FLOAT_EQ(stamp->transform.localScale.x, 2.0f);
}

TEST_F(TransitionTest, AnchorsKeepToTheEdgesOfATallScreen) {
    struct Case {
        int width, height;
        float top;  // the anchored object's y, reference pixels from the centre
        Vector2 fill;
    };
    // 1080 × 2340 at 1.5 screen pixels per reference pixel is 720 × 1560 reference pixels.
    const Case cases[] = {{720, 1280, 580, {720, 1280}}, {1080, 2340, 720, {720, 1560}}, {1536, 2048, 580, {960, 1280}}};
    // The smaller of the two ratios to 720 x 1280 sets the scale. For 1536 x 2048 they are 2.13
    // and 1.6, so 1.6 gives 960 x 1280. Top sits 60 below the upper edge: 1280 / 2 - 60 = 580, and
    // 1560 / 2 - 60 = 720 on the tall screen.
    for (const Case& c : cases) {
        VisualTesting::ScreenSize size(c.width, c.height);
        Open();
        headless.Frame();
        EXPECT_FLOAT_EQ(popup->Find("Top")->transform.localPosition.y, c.top) << c.width << "x" << c.height;
        Vector2 fill = popup->Find("Dimmer")->GetComponent<Image>()->size;
        EXPECT_FLOAT_EQ(fill.x, c.fill.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(fill.y, c.fill.y) << c.width << "x" << c.height;
        // The cases share one world, so each popup is removed before the next opens. This last
        // frame still runs at the case's screen size, as size lives to the end of the loop body.
        Destroy(popup);
        headless.Frame();
    }
}

TEST_F(TransitionTest, APulseGrowsAndShrinksWhileShownAndRestsWhenHidden) {
    SceneObject* bubble = headless.world().CreateObject("Bubble");
    bubble->transform.localScale = {2, 2, 1};
    auto* pulse = bubble->AddComponent<Pulse>();
    pulse->scale = 1.1f;
    pulse->period = 1.0f;
    bubble->SetActive(false);  // shown again with these values
    bubble->SetActive(true);
    // Half a period is the peak, 2 * 1.1 = 2.2: the pulse multiplies the object's own scale of 2
    // instead of replacing it. A full period is back at rest.
    headless.Run(0.5);
    EXPECT_NEAR(bubble->transform.localScale.x, 2.2f, 1e-3f);
    headless.Run(0.5);
    EXPECT_NEAR(bubble->transform.localScale.x, 2.0f, 1e-3f);
    headless.Run(0.25);
    EXPECT_GT(bubble->transform.localScale.x, 2.05f) << "it goes on";
    bubble->SetActive(false);
    EXPECT_FLOAT_EQ(bubble->transform.localScale.x, 2.0f);
    bubble->SetActive(true);
    headless.Run(0.1);
    // Had the pulse resumed at 0.25 s it would now be at 0.35 s, which even at a steady rise means
    // 2.14. From rest, 0.1 s gives about 2.04.
    EXPECT_LT(bubble->transform.localScale.x, 2.1f) << "each showing starts from rest";
}

// The kit's parts are included with their values overridden beside the include.
TEST(InterfaceKitTest, TheKitSampleBuildsFromThePartsWithoutComplaint) {
    Testing::HeadlessWorld headless;
    // Set up before loading, so the final check covers the load, the instantiation and half a
    // second of frames.
    Testing::LogCapture log;
    Template* kit = TemplateLibrary::Load("parts/ui/Kit");
    ASSERT_NE(kit, nullptr) << log.Dump();
    SceneObject* root = kit->Instantiate(headless.world());
    ASSERT_NE(root, nullptr) << log.Dump();
    EXPECT_EQ(root->Find("Canvas/Spins/Icon")->GetComponent<Image>()->sprite, "icons/spin");
    EXPECT_EQ(root->Find("Canvas/Panel/Danger")->GetComponent<Image>()->color, (Color{0xe2 / 255.0f, 0x46 / 255.0f, 0x3b / 255.0f, 1}));
    headless.Run(0.5);
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

}  // namespace
