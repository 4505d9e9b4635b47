#include "app/ContentCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/content/TemplateLibrary.h"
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
