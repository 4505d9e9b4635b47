/*
 * Reports save problems and checks how the shipped notice shows them. A report is followed by a
 * frame, in which the notice picks it up, and tapping Ok hides it until a new cause arrives. The
 * reported problems are shared state outside the fixture, so they are cleared before and after a
 * test.
 */
#include "game/flow/SaveProblemNotice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Template.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/SaveProblems.h"
#include "engine/visual/Button.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace Vorlund::Brackwater {
namespace {

using Engine::SaveProblems;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The notice as the game scene holds it, on the shipped template.
class SaveProblemNoticeTest : public ::testing::Test {
protected:
    SaveProblemNoticeTest() {
        SaveProblems::Clear();
        const Engine::Template* part = Engine::TemplateLibrary::Load("parts/SaveProblemNotice");
        // A template that fails to load leaves root null; the tests assert it before using the
        // helpers, which do not check.
        root = part ? part->Instantiate(headless.world()) : nullptr;
    }
    ~SaveProblemNoticeTest() override { SaveProblems::Clear(); }

    // Asks for the hierarchy, so a panel under an inactive parent counts as hidden.
    bool Shown() const { return root->Find("Panel")->ActiveInHierarchy(); }
    std::string Message() const { return root->Find("Panel/Card/Message")->GetComponent<Engine::Text>()->text; }
    void TapOk() const { root->Find("Panel/Card/Ok")->GetComponent<Engine::Button>()->Click(); }

    Testing::LogCapture log;  // the reports' own lines
    Testing::HeadlessWorld headless;
    Engine::SceneObject* root = nullptr;
};

TEST_F(SaveProblemNoticeTest, StaysHiddenWhileEverythingIsKept) {
    ASSERT_NE(root, nullptr);
    headless.Frames(3);
    EXPECT_FALSE(Shown());
}

TEST_F(SaveProblemNoticeTest, ShowsEachCauseUntilThePlayerTapsOkAndComesBackForANewOne) {
    ASSERT_NE(root, nullptr);
    headless.Frame();
    SaveProblems::ReportFolder("/nowhere/tollybrook", "is a file, not a folder");
    headless.Frame();
    ASSERT_TRUE(Shown());
    EXPECT_THAT(Message(), StartsWith("Progress can't be saved: the data folder \"/nowhere/tollybrook\" is a file"));

    TapOk();
    // The reported problem still stands, so these frames show that the notice does not reopen for
    // a cause already tapped away.
    headless.Frames(2);
    EXPECT_FALSE(Shown()) << "tapped away, it stays away";

    SaveProblems::Report("/elsewhere/notifications.json", "cannot be written (disk full)", "line");
    headless.Frame();
    ASSERT_TRUE(Shown());
    // The new message keeps the earlier cause and joins the new one with a semicolon. A file
    // appears by its name alone, without "/elsewhere/", while the folder above was given in full.
    EXPECT_THAT(Message(), HasSubstr("is a file, not a folder; notifications.json cannot be written (disk full)."));
}

}  // namespace
}  // namespace Vorlund::Brackwater
