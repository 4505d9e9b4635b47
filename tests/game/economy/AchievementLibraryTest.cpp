/*
 * Checks how achievement files are read, both the shipped ones and deliberately broken ones. Parse
 * is the strict way in and throws an error naming the file and the reason; Load reports the same
 * problem in the log and hands back a usable replacement. The library keeps its root folder and
 * its cache globally, so the fixture points the root at a temporary folder and back again, and
 * tests that rewrite a file clear the cache first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/economy/AchievementLibrary.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Vorlund::Brackwater {
namespace {

class AchievementLibraryTest : public ::testing::Test {
protected:
    AchievementLibraryTest() { AchievementLibrary::SetRoot(folder.Path()); }
    // The root is shared by the whole program, and the temporary folder goes with the fixture, so
    // later tests need the real content back.
    ~AchievementLibraryTest() override { AchievementLibrary::SetRoot(Testing::HeadlessWorld::Resources("achievements")); }

    void Write(const std::string& name, const std::string& content) {
        // The stream is a temporary that closes at the end of the statement, so the content is on
        // disk before the library reads it. Writing the same name again replaces the old content.
        std::ofstream(folder.Path() / (name + ".json")) << content;
    }

    Testing::TempFolder folder;
    Testing::LogCapture log;
};

// A plain test without the fixture, because it needs the real content folder rather than an empty
// temporary one.
TEST(AchievementContentTest, EveryAchievementHasItsContent) {
    AchievementLibrary::SetRoot(Testing::HeadlessWorld::Resources("achievements"));
    // Walks the enum by number, which relies on its values running from 0 to ARCHIVE_TYPE_COUNT -
    // 1 without gaps. A new type without a content file fails here.
    for (int32_t value = 0; value < ARCHIVE_TYPE_COUNT; ++value) {
        const auto type = static_cast<ARCHIVE_TYPE>(value);
        SCOPED_TRACE(std::string(ToString(type)));
        AchievementData data;
        ASSERT_NO_THROW(data = AchievementLibrary::Parse(type));
        EXPECT_FALSE(data.title.empty());
        EXPECT_FALSE(data.description.empty());
        EXPECT_FALSE(data.hints.empty());
        EXPECT_GT(data.reward, 0);
        // The flag and the list must agree in both directions.
        EXPECT_EQ(data.hasLevel, !data.levels.empty());
    }
}

TEST_F(AchievementLibraryTest, ALevelledAchievementStartsAtItsFirstLevel) {
    Write("WIN", R"({ "type": "WIN", "title": "Win", "hasLevel": true,
        "levels": [ { "count": 2, "reward": 7, "description": "two" }, { "count": 5, "reward": 9 } ] })");
    const AchievementData data = AchievementLibrary::Parse(ARCHIVE_TYPE::WIN);
    // The file gives no count or reward at the top; both come from the first level, as does the
    // description "two".
    EXPECT_EQ(data.count, 2);
    EXPECT_EQ(data.reward, 7);
    EXPECT_EQ(data.description, "two");
    ASSERT_EQ(data.levels.size(), 2u);
    // A level may leave out its description, which then reads as empty and is not an error.
    EXPECT_EQ(data.levels[1].description, "");
}

// A broken file names itself and what is wrong; the game goes on with a stand-in.
TEST_F(AchievementLibraryTest, ABrokenFileIsReportedAndReplacedByAStandIn) {
    struct Case {
        const char* content;  // null: no file
        const char* reason;
    };
    // One fault per entry, from a file that is absent to a field that contradicts the type. A
    // reward of -5 is below the allowed range, and 5000000000 is above the largest 32-bit value,
    // 2147483647. For a fault inside a list, the reason also gives the place, as in hints[0].
    const Case cases[] = {
        {nullptr, "cannot be read"},
        {R"({ "type": "SECRET_1", "title": )", "not valid JSON"},
        {R"([1, 2])", "expected an object"},
        {R"({ "type": "SECRET_2", "title": "T", "reward": 1 })", "'type' must be \"SECRET_1\""},
        {R"({ "type": "SECRET_1", "reward": 1 })", "'title' is missing"},
        {R"({ "type": "SECRET_1", "title": "T", "reward": -5 })", "'reward': expected a whole number from 0"},
        {R"({ "type": "SECRET_1", "title": "T", "reward": 5000000000 })", "'reward': expected a whole number"},
        {R"({ "type": "SECRET_1", "title": "T", "reward": 1, "colour": "red" })", "unknown field 'colour'"},
        {R"({ "type": "SECRET_1", "title": "T", "reward": 1, "hints": [ { "hintImage": "x" } ] })",
         "hints[0]: 'description' is missing"},
        {R"({ "type": "SECRET_1", "title": "T", "reward": 1, "hasLevel": true,
             "levels": [ { "count": 1, "reward": 1 } ] })", "'hasLevel' must be false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Removes the previous entry's file, so that a null content really means no file.
        std::filesystem::remove(folder.Path() / "SECRET_1.json");
        if (c.content) Write("SECRET_1", c.content);
        AchievementLibrary::ClearCache();
        // Caught by hand rather than with EXPECT_THROW, because the text of the error is checked
        // for both the file name and the reason.
        try {
            AchievementLibrary::Parse(ARCHIVE_TYPE::SECRET_1);
            ADD_FAILURE() << "accepted";
        } catch (const AchievementError& e) {
            EXPECT_NE(std::string(e.what()).find("SECRET_1.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        // The same broken file through Load: no exception, but a title made from the type's name,
        // the fallback reward and a line in the error log.
        const auto data = AchievementLibrary::Load(ARCHIVE_TYPE::SECRET_1);
        EXPECT_EQ(data->title, "Secret 1");
        EXPECT_EQ(data->reward, AchievementLibrary::FALLBACK_REWARD);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, {"SECRET_1.json", c.reason})) << log.Dump();
    }
}

TEST_F(AchievementLibraryTest, BrokenLevelsFallBackToOneLevelSoCountingGoesOn) {
    // Four ways for levels to be unusable: an empty list, a count of 0, counts that do not rise
    // (10 and 10), and no levels for a type that needs them.
    const char* broken[] = {
        R"({ "type": "TRY_AND_TRY", "title": "T", "hasLevel": true, "levels": [] })",
        R"({ "type": "TRY_AND_TRY", "title": "T", "hasLevel": true, "levels": [ { "count": 0, "reward": 1 } ] })",
        R"({ "type": "TRY_AND_TRY", "title": "T", "hasLevel": true,
             "levels": [ { "count": 10, "reward": 1 }, { "count": 10, "reward": 2 } ] })",
        R"({ "type": "TRY_AND_TRY", "title": "T", "reward": 3 })",
    };
    for (const char* content : broken) {
        SCOPED_TRACE(content);
        Write("TRY_AND_TRY", content);
        AchievementLibrary::ClearCache();
        EXPECT_THROW(AchievementLibrary::Parse(ARCHIVE_TYPE::TRY_AND_TRY), AchievementError);
        const auto data = AchievementLibrary::Load(ARCHIVE_TYPE::TRY_AND_TRY);
        EXPECT_TRUE(data->hasLevel);
        ASSERT_EQ(data->levels.size(), 1u);
        EXPECT_EQ(data->count, AchievementLibrary::FALLBACK_LEVEL_COUNT);
    }
}

TEST_F(AchievementLibraryTest, ABrokenFileIsReportedOnce) {
    Write("WIN", "{");
    AchievementLibrary::Load(ARCHIVE_TYPE::WIN);
    AchievementLibrary::Load(ARCHIVE_TYPE::WIN);
    // The second Load is served without reading the file again, so a broken file does not fill the
    // log when it is asked for repeatedly.
    EXPECT_EQ(log.Lines().size(), 1u) << log.Dump();
}

}  // namespace
}  // namespace Vorlund::Brackwater
