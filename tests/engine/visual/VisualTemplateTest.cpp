/*
 * Checks that template files fill in the fields of visual components, with enum values and
 * animator states given by name. The tests load templates from the fixtures folder beside this
 * source file. One builds a scene and reads its components back; the other loads a template with a
 * bad shape and expects no template and an error in the log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/TemplateLibrary.h"
#include "engine/visual/Animator.h"
#include "engine/visual/Camera.h"
#include "engine/visual/Image.h"
#include "engine/visual/SpriteRenderer.h"
#include "engine/visual/Text.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

using namespace Vorlund::Engine;
using Vorlund::Testing::HeadlessWorld;
using Vorlund::Testing::LogCapture;

namespace {

class VisualTemplateTest : public ::testing::Test {
protected:
    // The path comes from __FILE__, so the fixtures are found whatever the working directory, as
    // long as the folder stays next to this file.
    HeadlessWorld headless{std::filesystem::path(__FILE__).parent_path() / "fixtures"};
    World& world = headless.world();
};

TEST_F(VisualTemplateTest, ReadsShapesAlignmentsAndAnimatorStatesByName) {
    Template* t = TemplateLibrary::Load("Scene");
    ASSERT_NE(t, nullptr);
    SceneObject* root = t->Instantiate(world);
    ASSERT_NE(root, nullptr);

    // Main() goes by tag, so the scene's camera must carry the main tag in the template.
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);

    auto* sprite = root->Find("Turtle")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->shape, SpriteShape::ELLIPSE);
    EXPECT_TRUE(sprite->flipX);
    EXPECT_EQ(sprite->sortingOrder, 3);

    auto* animator = root->Find("Turtle")->GetComponent<Animator>();
    // Has to be an ASSERT: the lines below index states[1], which would be out of range in a
    // shorter list.
    ASSERT_EQ(animator->states.size(), 2u);
    EXPECT_FALSE(animator->states[1].loop);
    EXPECT_EQ(animator->states[1].next, "idle");
    // The animator puts its first sprite name into the renderer once the world runs, so a frame
    // comes before the check.
    headless.Frame();
    EXPECT_EQ(sprite->sprite, "turtle/idle0");

    auto* title = root->Find("Canvas/Title")->GetComponent<Text>();
    EXPECT_EQ(title->text, "Case 11");
    EXPECT_EQ(title->alignment, TextAlignment::RIGHT);
    EXPECT_FALSE(root->Find("Canvas/Icon")->GetComponent<Image>()->raycastTarget);
}

TEST_F(VisualTemplateTest, AnUnknownShapeNamesTheFieldAndTheChoices) {
    LogCapture log;
    EXPECT_EQ(TemplateLibrary::Load("BadShape"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, {"BadShape", "Gate", "shape", "\"rect\"", "square"})) << log.Dump();
}

}  // namespace
