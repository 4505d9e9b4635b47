#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "engine/content/Binder.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/content/TemplateLimits.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Vorlund::Engine {
namespace {

class TemplateLibraryTest : public ::testing::Test {
protected:
    Testing::TempFolder folder;
    Testing::HeadlessWorld headless{folder.Path()};

    ~TemplateLibraryTest() override { TemplateLibrary::ClearCache(); }

    void Write(const std::string& name, const std::string& text) {
        const auto file = folder.Path() / (name + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    float PostX(const std::string& name) {
        const Template* t = TemplateLibrary::Load(name);
        if (!t) return -1;
        SceneObject* copy = t->Instantiate(headless.world());
        const SceneObject* post = copy ? copy->Find("Post") : nullptr;
        return post ? post->transform.localPosition.x : -1;
    }
};

// A part shared by windows is read once; clearing the cache reads the files again.
TEST_F(TemplateLibraryTest, APartIsReadOnceUntilTheCacheIsCleared) {
    Write("parts/Post", R"({ "name": "Post", "position": [1, 0] })");
    Write("Yard", R"({ "name": "Yard", "children": [ { "include": "parts/Post" } ] })");
    Write("Dock", R"({ "name": "Dock", "children": [ { "include": "parts/Post" } ] })");
    EXPECT_EQ(PostX("Yard"), 1);
    Write("parts/Post", R"({ "name": "Post", "position": [2, 0] })");
    EXPECT_EQ(PostX("Dock"), 1);
    TemplateLibrary::ClearCache();
    EXPECT_EQ(PostX("Dock"), 2);
    EXPECT_EQ(PostX("Yard"), 2);
}

// A part that was valid where it was first included may nest too deep where it is included
// next: the error is the one a cold read gives.
TEST_F(TemplateLibraryTest, ACachedPartStillCountsTowardsTheIncludeDepth) {
    const std::size_t last = TemplateLimits::MAX_INCLUDE_DEPTH + 1;
    for (std::size_t i = 0; i < last; ++i)
        Write("Level" + std::to_string(i), R"({ "include": "Level)" + std::to_string(i + 1) + R"(" })");
    Write("Level" + std::to_string(last), R"({ "name": "Post" })");
    const auto errorOf = [] {
        try {
            TemplateLibrary::Parse("Level0");
        } catch (const TemplateError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const std::string cold = errorOf();
    EXPECT_NE(cold.find("includes nested deeper than"), std::string::npos) << cold;
    TemplateLibrary::ClearCache();
    ASSERT_NE(TemplateLibrary::Load("Level1"), nullptr);
    EXPECT_EQ(errorOf(), cold);
}

void ReadAll() {
    while (!TemplateLibrary::ReadAhead(std::chrono::microseconds::max())) {
    }
}

// Reading ahead takes every shared part and the expected windows, nothing else; a later
// expectation drops what was read for the one before and not opened, so what is read ahead never
// grows past one window's ways on.
TEST_F(TemplateLibraryTest, ReadingAheadKeepsOnlyWhatTheLatestWindowLeadsTo) {
    Write("parts/Post", R"({ "name": "Post", "position": [1, 0] })");
    Write("parts/Gate", R"({ "name": "Gate" })");
    for (const char* window : {"Yard", "Dock", "Pier", "Far"})
        Write(window, std::string(R"({ "name": ")") + window + R"(", "children": [ { "include": "parts/Post" } ] })");

    TemplateLibrary::Expect({"Yard", "Dock", "Nowhere"});
    ReadAll();
    EXPECT_EQ(TemplateLibrary::CachedCount(), 4u);
    EXPECT_EQ(TemplateLibrary::ReadAheadCount(), 2u);

    EXPECT_EQ(PostX("Yard"), 1);  // opened: kept as any opened window
    TemplateLibrary::Expect({"Pier"});
    EXPECT_EQ(TemplateLibrary::ReadAheadCount(), 0u);  // Dock dropped
    ReadAll();
    EXPECT_EQ(TemplateLibrary::ReadAheadCount(), 1u);
    EXPECT_EQ(TemplateLibrary::CachedCount(), 4u);  // the parts, Yard, Pier

    // A look at what is read ahead (drawing it ahead) is not an opening: the next Expect drops it.
    ASSERT_NE(TemplateLibrary::Peek("Far"), nullptr);
    EXPECT_EQ(TemplateLibrary::ReadAheadCount(), 2u);
    TemplateLibrary::Expect({"Yard"});
    EXPECT_EQ(TemplateLibrary::ReadAheadCount(), 0u);
    EXPECT_EQ(TemplateLibrary::CachedCount(), 3u);  // the parts, Yard
}

// A window opened before has the copy its next opening takes built at an idle moment while it
// is expected, so that opening it builds nothing; the copy is freed once it is no longer expected.
TEST_F(TemplateLibraryTest, AnExpectedWindowHasItsNextCopyBuiltAhead) {
    Write("parts/Post", R"({ "name": "Post", "position": [1, 0] })");
    Write("Yard", R"({ "name": "Yard", "children": [ { "include": "parts/Post", "position": [2, 0] } ] })");
    EXPECT_EQ(PostX("Yard"), 2);
    const Template* yard = TemplateLibrary::Load("Yard");
    ASSERT_NE(yard, nullptr);
    EXPECT_FALSE(yard->HasCopy());  // the opening took the copy its check built

    TemplateLibrary::Expect({"Yard"});
    ReadAll();
    EXPECT_TRUE(yard->HasCopy());
    EXPECT_EQ(PostX("Yard"), 2);
    EXPECT_FALSE(yard->HasCopy());

    TemplateLibrary::Expect({"Yard"});
    ReadAll();
    TemplateLibrary::Expect({"Dock"});
    EXPECT_FALSE(yard->HasCopy());
    EXPECT_EQ(PostX("Yard"), 2);
}

// A window opens as its file holds it when it opens: one read ahead and written since is read
// again; one read ahead that does not read is reported by its Load, once.
TEST_F(TemplateLibraryTest, AWindowReadAheadOpensAsItsFileIsNow) {
    Write("parts/Post", R"({ "name": "Post", "position": [1, 0] })");
    Write("Yard", R"({ "name": "Yard", "children": [ { "include": "parts/Post" } ] })");
    Write("Dock", R"({ "name": "Dock", "children": [ { "include": "parts/Post" } ] })");
    Write("Broken", R"({ "name": "Broken", "children": [ { "include": "parts/Missing" } ] })");
    TemplateLibrary::Expect({"Yard", "Dock", "Broken"});
    Testing::LogCapture log;
    ReadAll();
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();

    const auto file = folder.Path() / "Yard.json";
    const auto readAt = std::filesystem::last_write_time(file);
    Write("Yard", R"({ "name": "Yard", "children": [ { "include": "parts/Post", "position": [3, 0] } ] })");
    std::filesystem::last_write_time(file, readAt + std::chrono::seconds(1));
    EXPECT_EQ(PostX("Yard"), 3);
    EXPECT_EQ(PostX("Dock"), 1);

    EXPECT_EQ(TemplateLibrary::Load("Broken"), nullptr);
    EXPECT_EQ(TemplateLibrary::Load("Broken"), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u) << log.Dump();
    EXPECT_TRUE(log.Contains(LogType::Error, {"Broken", "missing include 'parts/Missing'"})) << log.Dump();
}

}  // namespace
}  // namespace Vorlund::Engine
