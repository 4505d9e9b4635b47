/*
 * Loads a dialog from a template on disk, taps its buttons through the input system and checks
 * that the click operations named in the template reach a component. ClickCounter is never added
 * in code; it comes with the instantiated dialog.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/input/Input.h"
#include "engine/visual/Image.h"
#include "tests/support/HeadlessWorld.h"

using namespace Vorlund::Engine;
using Vorlund::Testing::HeadlessWorld;

namespace {

class ClickCounter : public Component {
public:
    int count = 0;
    void Count() { ++count; }
    void Bind(Binder& b) override { b.Method("Count", &ClickCounter::Count); }
};
TOLLYBROOK_COMPONENT(ClickCounter);

TEST(ButtonTemplateTest, ATapRunsTheOperationsTheTemplateNamesInOnClick) {
    // The fixtures folder is found beside this source file, so the source path must still be valid
    // when the test runs.
    HeadlessWorld headless{std::filesystem::path(__FILE__).parent_path() / "fixtures"};
    Template* t = TemplateLibrary::Load("Dialog");
    ASSERT_NE(t, nullptr);
    SceneObject* dialog = t->Instantiate(headless.world());
    ASSERT_NE(dialog, nullptr);
    auto* counter = dialog->GetComponent<ClickCounter>();

    Input::Tap(dialog->Find("Retry")->GetComponent<Image>()->ScreenRect().Center());
    headless.Frame();
    // One tap gives a count of two, so the click has to run Count twice.
    EXPECT_EQ(counter->count, 2);
    Input::Tap(dialog->Find("Close")->GetComponent<Image>()->ScreenRect().Center());
    headless.Frame();
    EXPECT_EQ(counter->count, 2);
}

}  // namespace
