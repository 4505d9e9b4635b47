/*
 * Checks how option values are read: sizes, seconds and a web page's query through CommandLine
 * directly, and a few bad values by running the whole program. The table tests pair a reader with
 * its problem text, so a refused value must also give a message. The last test looks at exit code
 * and output, to see that the refusal reaches the terminal and no frames are played.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "app/CommandLine.h"
#include "tests/support/ProgramRun.h"

using ::testing::HasSubstr;
using Vorlund::App::CommandLine;
using Vorlund::Testing::RunProgram;

namespace {

TEST(CommandLineTest, SizesAreWholePixelsWithinBounds) {
    struct Case {
        const char* text;
        int width, height;  // 0: refused
    };
    // Both bounds are inclusive: 16x8192 passes, while 15x100 and 100x8193 are refused. The
    // separator may be x or X. The width in 99999999999x1 doesn't fit a 32-bit int and must be
    // refused, not wrapped to a smaller number.
    for (const Case& c : {Case{"720x1280", 720, 1280}, Case{"1080X2340", 1080, 2340}, Case{"16x8192", 16, 8192},
                          Case{"15x100", 0, 0}, Case{"100x8193", 0, 0}, Case{"0x0", 0, 0}, Case{"-720x1280", 0, 0},
                          Case{"720x", 0, 0}, Case{"x1280", 0, 0}, Case{"720", 0, 0}, Case{"720x1280x3", 0, 0},
                          Case{"72.5x1280", 0, 0}, Case{"", 0, 0}, Case{"99999999999x1", 0, 0}}) {
        auto size = CommandLine::ReadSize(c.text);
        if (c.width == 0) {
            EXPECT_FALSE(size) << c.text;
            EXPECT_THAT(CommandLine::SizeProblem(c.text), HasSubstr("is not a size")) << c.text;
            continue;
        }
        ASSERT_TRUE(size) << c.text;
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
        EXPECT_EQ(CommandLine::SizeProblem(c.text), "");
    }
}

TEST(CommandLineTest, SecondsAreFiniteAndNotNegative) {
    struct Case {
        const char* text;
        double seconds;  // NaN: refused
    };
    // Zero is an accepted value here, so NaN marks the refused rows. NaN is not equal even to
    // itself, which is why the loop asks isnan.
    const double refused = std::nan("");
    for (const Case& c : {Case{"2", 2}, Case{"0", 0}, Case{"0.001", 0.001}, Case{"1e2", 100}, Case{"nan", refused},
                          Case{"NaN", refused}, Case{"inf", refused}, Case{"-1", refused}, Case{"abc", refused},
                          Case{"2s", refused}, Case{"", refused}}) {
        auto seconds = CommandLine::ReadSeconds(c.text);
        if (std::isnan(c.seconds)) {
            EXPECT_FALSE(seconds) << c.text;
            EXPECT_THAT(CommandLine::SecondsProblem(c.text), HasSubstr("is not a number of seconds")) << c.text;
            continue;
        }
        ASSERT_TRUE(seconds) << c.text;
        EXPECT_DOUBLE_EQ(*seconds, c.seconds);
    }
}

// The program refuses what it cannot use with one short line, before any game starts.
// A page's address is outside input: each value stays one option's value, whatever it holds.
TEST(CommandLineTest, APageAddressGivesOnlyTheGamesOptionsEachWithItsValue) {
    struct Case {
        const char* query;
        std::vector<std::string> words;
        std::vector<std::string> ignored;
    };
    // Names and values are percent-decoded: %43%30 gives C0 and %6fpen gives open. A plus becomes
    // a space, and the unfinished %2 stays as it is. Empty pieces between ampersands vanish, and a
    // name without a value gets an empty one.
    const Case cases[] = {
        {"", {}, {}},
        {"?", {}, {}},
        {"?open=Showcase&size=1080x2340", {"--open=Showcase", "--size=1080x2340"}, {}},
        {"open=C0&seconds=2.5&seed=7", {"--open=C0", "--seconds=2.5", "--seed=7"}, {}},
        {"?open=%43%30&&open=", {"--open=C0", "--open="}, {}},
        {"?open=--help", {"--open=--help"}, {}},
        {"?open=a+b%20c%2", {"--open=a b c%2"}, {}},
        {"?open", {"--open="}, {}},
        {"?data-dir=/&script=x&open=Home&export-sounds=%2Ftmp", {"--open=Home"}, {"data-dir", "script", "export-sounds"}},
        {"?%6fpen=Home", {"--open=Home"}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> ignored;
        EXPECT_EQ(CommandLine::PageArguments(c.query, &ignored), c.words) << c.query;
        EXPECT_EQ(ignored, c.ignored) << c.query;
    }
}

TEST(CommandLineTest, TheProgramRefusesBadValuesShortly) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--headless", "--seconds", "nan"}, {"--headless", "--seconds", "abc"}, {"--headless", "--size", "big"}}) {
        auto r = RunProgram(args);
        EXPECT_NE(r.exitCode, 0) << args[2];
        // Codes from 128 up are how a shell reports death by a signal, so a refusal has to lie
        // between 1 and 127.
        EXPECT_LT(r.exitCode, 128) << args[2];
        EXPECT_THAT(r.err, HasSubstr(args[2])) << args[2];
        EXPECT_LT(r.err.size(), 200u) << r.err;
        EXPECT_THAT(r.out, ::testing::Not(HasSubstr("frames"))) << args[2];
    }
}

}  // namespace
