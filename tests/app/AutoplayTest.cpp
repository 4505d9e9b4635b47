#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

using ::testing::HasSubstr;
using namespace Vorlund::Testing;

namespace {

// The lines a bot's run printed about where it went and what it met (not how fast it went).
std::vector<std::string> PlayLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("autoplay: ", 0) == 0 && line.find("times real time") == std::string::npos) lines.push_back(line);
    return lines;
}

// A bot plays the real windows from a first start: it gets past the introductions into the
// story, meets fails, and says so; a seed plays the same game every time.
TEST(AutoplayTest, ASeededBotPlaysTheStoryAndSumsUp) {
    TempFolder first, second;
    const ProgramResult a = RunProgram({"--autoplay", "400", "--seed", "7", "--data-dir", first.Path().string()});
    ASSERT_EQ(a.exitCode, 0) << a.out << a.err;
    EXPECT_THAT(a.out, HasSubstr("autoplay: 400 choices"));
    EXPECT_THAT(a.out, HasSubstr(" C0\n"));
    EXPECT_THAT(a.out, ::testing::ContainsRegex("[1-9][0-9]* fails seen"));
    EXPECT_THAT(a.out, HasSubstr("autoplay: 0 error lines; after window switches listeners and scene objects stayed at their baseline"));

    const ProgramResult b = RunProgram({"--autoplay", "400", "--seed", "7", "--data-dir", second.Path().string()});
    EXPECT_EQ(PlayLines(a.out), PlayLines(b.out));
}

}  // namespace
