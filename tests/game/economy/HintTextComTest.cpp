/*
 * Builds a text line under a canvas by hand and follows a hint message through its life: it
 * switches the line on, rises, fades, then hides and resets itself. The headless world supplies
 * the time, so the checks fall 0.5, 2.0 and 3.1 seconds after the message starts.
 */
#include "game/economy/HintTextCom.h"

#include <gtest/gtest.h>

#include "engine/visual/Canvas.h"
#include "engine/visual/Text.h"
#include "tests/support/HeadlessWorld.h"

namespace Vorlund::Brackwater {
namespace {

class HintTextComTest : public ::testing::Test {
protected:
    HintTextComTest() {
        Engine::SceneObject* canvas = headless.world().CreateObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        line = headless.world().CreateObject("Hint", canvas);
        line->transform.localPosition = {0, -100, 0};
        text = line->AddComponent<Engine::Text>();
        // Set before HintTextCom is added, so the fallback text is in place whenever the component
        // first reads it.
        text->text = "Out of spins";
        hint = line->AddComponent<HintTextCom>();
        line->SetActive(false);
    }

    Testing::HeadlessWorld headless;
    Engine::SceneObject* line = nullptr;
    Engine::Text* text = nullptr;
    HintTextCom* hint = nullptr;
};

TEST_F(HintTextComTest, AMessageRisesFadesAndHidesAndASecondOneMeanwhileIsDropped) {
    hint->ShowText("Your money is not enough.");
    ASSERT_TRUE(line->ActiveSelf());
    EXPECT_EQ(text->text, "Your money is not enough.");
    headless.Run(0.5);
    hint->ShowText("Another message");
    EXPECT_EQ(text->text, "Your money is not enough.");
    EXPECT_GT(line->transform.localPosition.y, -100);
    EXPECT_FLOAT_EQ(text->color.a, 1.0f) << "fully readable for its first second";
    headless.Run(1.5);
    EXPECT_LT(text->color.a, 0.5f);

    headless.Run(1.1);
    EXPECT_FALSE(line->ActiveSelf());
    EXPECT_EQ(line->transform.localPosition.y, -100);
    // With the text emptied, the fallback below can only come from a copy the component kept.
    EXPECT_TRUE(text->text.empty());
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);

    // Without a content it shows the text the template gave it, from the bottom again.
    hint->ShowText();
    EXPECT_EQ(text->text, "Out of spins");
}

TEST_F(HintTextComTest, HidingInTheMiddleEndsTheMessageAtItsStart) {
    hint->ShowText("one");
    headless.Run(1.0);
    // A message still running would drop the next one. Deactivating ends it at once, with no frame
    // in between.
    line->SetActive(false);
    EXPECT_EQ(line->transform.localPosition.y, -100);
    hint->ShowText("two");
    EXPECT_EQ(text->text, "two") << "a message cut short does not block the next";
    EXPECT_EQ(line->transform.localPosition.y, -100);
}

}  // namespace
}  // namespace Vorlund::Brackwater
