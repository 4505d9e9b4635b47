/*
 * Checks how UrlOpener encodes and refuses addresses and how it starts the program that opens
 * them. Encode works on a whole address and keeps its punctuation, while EncodeComponent escapes a
 * piece of text that is to be put into one. The launch tests swap in a launcher that only records
 * its arguments, and the last test starts real processes through Spawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/UrlOpener.h"
#include "tests/support/LogCapture.h"

using namespace Vorlund::Engine;
using Vorlund::Testing::LogCapture;
using namespace std::string_view_literals;

namespace {

TEST(UrlOpenerTest, EncodesWhatIsUnsafeAndKeepsAWellFormedAddress) {
    struct Case {
        std::string_view address;  // a view: NUL bytes stay in
        std::string_view encoded;
    };
    // A percent sign stays only when two hex digits follow: "50%25" is kept, while "100%" and
    // "%zz" get their sign escaped as %25. Other characters go byte by byte, so the two bytes of
    // an accented e give %C3%A9. The sv suffix keeps the length of a literal, which would
    // otherwise end at its NUL.
    const Case cases[] = {
        {"https://example.org/app?id=com.vorlund&hl=en#top", "https://example.org/app?id=com.vorlund&hl=en#top"},
        {"http://user@host:8080/a;b=c,d/(e)*+!$'~", "http://user@host:8080/a;b=c,d/(e)*+!$'~"},
        {"HTTPS://Example.org/", "HTTPS://Example.org/"},
        {"https://t.example/?q=hello world", "https://t.example/?q=hello%20world"},
        {"https://t.example/?q=50%25", "https://t.example/?q=50%25"},
        {"https://t.example/?q=100%", "https://t.example/?q=100%25"},
        {"https://t.example/?q=%zz", "https://t.example/?q=%25zz"},
        {"https://t.example/?q=\"<x>\"|`{}^\\", "https://t.example/?q=%22%3Cx%3E%22%7C%60%7B%7D%5E%5C"},
        {"https://t.example/?q=caf\xc3\xa9", "https://t.example/?q=caf%C3%A9"},
        {"https://t.example/\n\t", "https://t.example/%0A%09"},
        {"https://t.example/a\0b"sv, "https://t.example/a%00b"},
        {"https://t.example/\x01\x1f\x7f\r"sv, "https://t.example/%01%1F%7F%0D"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UrlOpener::Encode(c.address), std::optional<std::string>(c.encoded)) << c.address;
    }
}

TEST(UrlOpenerTest, AComponentKeepsOnlyUnreservedCharacters) {
    struct Case {
        std::string_view text;
        std::string_view encoded;
    };
    // Here a percent sign is always escaped, so "%20" becomes "%2520" and decodes to the same text
    // again. Separators such as & and / are escaped too, since within a component they are plain
    // text.
    const Case cases[] = {
        {"Jump-now_or.never~", "Jump-now_or.never~"},
        {"Shoot the police", "Shoot%20the%20police"},
        {"a&b=c#d?e/f+g;h,i", "a%26b%3Dc%23d%3Fe%2Ff%2Bg%3Bh%2Ci"},
        {":@!$'()*[]", "%3A%40%21%24%27%28%29%2A%5B%5D"},
        {"100% sure", "100%25%20sure"},
        {"%20", "%2520"},
        {"N\xc3\xa3o pule!", "N%C3%A3o%20pule%21"},
        {"line\nnext\t\"q\"<>", "line%0Anext%09%22q%22%3C%3E"},
        {"a\0b"sv, "a%00b"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UrlOpener::EncodeComponent(c.text), c.encoded) << c.text;
        // Escapes of a component pass the address encoding unchanged.
        EXPECT_EQ(UrlOpener::Encode("https://t.example/#text=" + UrlOpener::EncodeComponent(c.text)),
                  "https://t.example/#text=" + std::string(c.encoded)) << c.text;
    }
}

TEST(UrlOpenerTest, RefusesAnythingButAWebAddressWithAHost) {
    // Besides other schemes the list has web addresses without a host, including one with only a
    // port. An empty optional marks a refusal, which differs from an empty string.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "-e https://x.org", "mailto:a@b.org",
                                "https://", "https:///path", "http://:80/", "", "ftp://example.org/"}) {
        LogCapture log;
        EXPECT_EQ(UrlOpener::Encode(address), std::nullopt) << address;
        EXPECT_TRUE(log.Contains(LogType::Warning, {"not opening", "only http and https"})) << log.Dump();
    }
}

class UrlOpenerLaunchTest : public ::testing::Test {
protected:
    std::vector<std::vector<std::string>> launched;
    bool starts = true;
    void SetUp() override {
        // The lambda reads starts when it is called, so a test can make a later launch fail by
        // changing the member.
        UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return starts;
        });
    }
    // The launcher outlives the test and points at this fixture, so it has to be replaced before
    // the fixture goes.
    void TearDown() override { UrlOpener::SetLauncher({}); }
};

TEST_F(UrlOpenerLaunchTest, TheOpenerGetsTheEncodedAddressAsItsOnlyArgument) {
    // The space and the backticks are escaped, while ; $ ( ) are legal in an address and stay. The
    // whole address is one element of the argument list, not part of a command line.
    EXPECT_TRUE(UrlOpener::Open("https://t.example/?q=a b;$(touch /tmp/x)`id`"));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://t.example/?q=a%20b;$(touch%20/tmp/x)%60id%60"}));
}

TEST_F(UrlOpenerLaunchTest, ARefusedAddressStartsNothingAndAFailedStartIsReported) {
    LogCapture log;
    // The refusal comes before the launcher is called, so nothing is recorded.
    EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
    EXPECT_TRUE(launched.empty());
    starts = false;
    EXPECT_FALSE(UrlOpener::Open("https://t.example/"));
    EXPECT_TRUE(log.Contains(LogType::Warning, {"could not start xdg-open", "https://t.example/"})) << log.Dump();
}

TEST(UrlOpenerSpawnTest, StartsAProgramFromItsArgumentsAndReportsOneThatIsMissing) {
    // The semicolon and what follows belong to the single argument that true receives and ignores.
    EXPECT_TRUE(UrlOpener::Spawn({"true", "https://t.example/;false"}));
    LogCapture log;
    EXPECT_FALSE(UrlOpener::Spawn({"tollybrook-no-such-opener", "https://t.example/"}));
    EXPECT_TRUE(log.Contains(LogType::Warning, {"tollybrook-no-such-opener did not start"})) << log.Dump();
    // An empty list names no program to start, so the answer is false.
    EXPECT_FALSE(UrlOpener::Spawn({}));
}

}  // namespace
