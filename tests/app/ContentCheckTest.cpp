#include "app/ContentCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/Component.h"
#include "game/flow/ILevelOutcomes.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

using ::testing::HasSubstr;
using namespace Vorlund;
using Testing::HeadlessWorld;

namespace {

// A hostile templates folder: objects nested 10,000 deep and a particle flood, beside a
// template that is fine.
class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream deep(folder.Path() / "Deep.json");
        deep << R"({"name":"Root","children":[)";
        for (int i = 0; i < 10000; ++i) deep << R"({"name":"Box","children":[)";
        for (int i = 0; i < 10000; ++i) deep << "]}";
        deep << "]}\n";
        deep.close();
        std::filesystem::copy_file(HeadlessWorld::Fixtures("templates") / "broken" / "ParticleFlood.json",
                                   folder.Path() / "ParticleFlood.json");
        std::ofstream(folder.Path() / "Fire.json")
            << R"({"name":"Fire","components":[{"type":"ParticleSystem","emissionRate":10000,"maxParticles":10000}]})";
        Engine::TemplateLibrary::SetRoot(folder.Path());
    }
    void TearDown() override { Engine::TemplateLibrary::SetRoot(HeadlessWorld::Resources("templates")); }

    Testing::TempFolder folder;
};

TEST_F(ContentCheckTest, NestingAndOutOfRangeValuesAreErrorsNamingTemplateAndPath) {
    std::ostringstream out;
    EXPECT_EQ(App::CheckContent(out), 1);
    const std::string report = out.str();
    EXPECT_THAT(report, HasSubstr("Deep.json: Root/Box/Box"));
    EXPECT_THAT(report, HasSubstr("nested deeper than 64 levels"));
    EXPECT_THAT(report, HasSubstr("ParticleFlood.json: Root/Sparks: ParticleSystem: field 'emissionRate': 1e+30"));
    EXPECT_THAT(report, HasSubstr("3 templates checked, 2 with errors"));
}

}  // namespace

namespace {

// A figure asked for an animation its rig lacks is caught before a player meets the scene.
TEST(ContentCheckAnimations, AnUnknownAnimationIsOneLineNamingTemplateObjectAndName) {
    Testing::TempFolder folder;
    std::ofstream(folder.Path() / "Dance.json")
        << R"({"name":"Dance","children":[{"name":"Hero","components":[{"type":"SkeletonAnimation","skeleton":"stickman","animation":"moonwalk"}]},)"
        << R"({"name":"Guard","components":[{"type":"SkeletonAnimation","skeleton":"police","animation":"walk"}]}]})";
    Engine::TemplateLibrary::SetRoot(folder.Path());
    std::ostringstream out;
    EXPECT_EQ(App::CheckContent(out), 1);
    Engine::TemplateLibrary::SetRoot(HeadlessWorld::Resources("templates"));
    EXPECT_THAT(out.str(), HasSubstr("Dance.json: Dance/Hero: no animation 'moonwalk' on rig 'stickman'\n"));
    EXPECT_THAT(out.str(), ::testing::Not(HasSubstr("Guard")));
}

}  // namespace

namespace {

// A scene that fails with the caption its template names: lets a test spoil a caption.
class SpoiledFail final : public Engine::Component, public Brackwater::ILevelOutcomes {
public:
    std::string caption;
    void Bind(Engine::Binder& b) override { b.Field("caption", caption); }
    void ListOutcomes(std::vector<Brackwater::LevelOutcome>& out) const override {
        out.push_back(Brackwater::LevelOutcome::Fail("oops", caption));
    }
};
TOLLYBROOK_COMPONENT(SpoiledFail);

void Replace(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    text.replace(at, from.size(), to);
    std::ofstream(file) << text;
}

// The shipped story checks clean; a copy spoiled three ways gets one line for each spoiling.
TEST(ContentCheckStory, EachSpoilingOfTheStoryIsOneLine) {
    Testing::TempFolder copy;
    std::filesystem::copy(HeadlessWorld::Resources("templates"), copy.Path(), std::filesystem::copy_options::recursive);
    Engine::TemplateLibrary::SetRoot(copy.Path());
    std::ostringstream clean;
    EXPECT_EQ(App::CheckContent(clean), 0) << clean.str();

    // A fail scene at the end of a branch goes missing.
    std::filesystem::remove(copy.Path() / "0.2.0.0.2.json");
    // A figure asks for an animation its rig lacks.
    Replace(copy.Path() / "C6.0.json", R"("animation": "walk")", R"("animation": "moonwalk")");
    // A scene fails with a caption the configuration does not have.
    Replace(copy.Path() / "C0.json", R"("components": [)", R"("components": [{"type": "SpoiledFail", "caption": "CASE99_CAPTION"},)");
    Engine::TemplateLibrary::ClearCache();
    std::ostringstream out;
    EXPECT_EQ(App::CheckContent(out), 1);
    Engine::TemplateLibrary::SetRoot(HeadlessWorld::Resources("templates"));
    const std::string report = out.str();
    EXPECT_THAT(report, HasSubstr("0.2.0.0.json: 0.2.0.0/Selection/"));
    EXPECT_THAT(report, HasSubstr("item 2 leads to '0.2.0.0.2', which has no template\n"));
    EXPECT_THAT(report, HasSubstr("C6.0.json: C6.0/"));
    EXPECT_THAT(report, HasSubstr(": no animation 'moonwalk' on rig 'stickman'\n"));
    EXPECT_THAT(report, HasSubstr("C0.json: C0: fail 'oops' names no caption 'CASE99_CAPTION'\n"));
    EXPECT_THAT(report, HasSubstr("1 with errors, 2 problems in the story"));
}

}  // namespace
