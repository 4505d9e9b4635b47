/*
 * Checks StickLog, a log handler that sits in front of the one already in place, drops plain
 * messages at INFO and passes the rest on. A RecordingHandler plays the handler behind it, and the
 * tests read what arrived there. A local StickLog takes its place on construction and gives it
 * back on destruction, while UseAsLogger() keeps one lasting instance. The current handler and
 * logLevel are shared by the whole process, so they are reset after use.
 */
#include "framework/log/StickLog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Vorlund::Stick {
namespace {

using Engine::LogType;

// Keeps what reaches it, with the format text apart from the formatted line.
class RecordingHandler final : public Engine::ILogHandler {
public:
    struct Entry {
        LogType type;
        const Engine::Object* context;
        std::string format;
        std::string line;
    };

    void LogFormat(LogType type, const Engine::Object* context, fmt::string_view format,
                   fmt::format_args args) override {
        // Both texts are copied or formatted at once, because the view and the arguments refer to
        // memory of the caller that need not outlive this call.
        entries.push_back({type, context, std::string(format.data(), format.size()), fmt::vformat(format, args)});
    }
    void LogException(const std::exception& exception, const Engine::Object*) override {
        exceptions.push_back(exception.what());
    }

    std::vector<Entry> entries;
    std::vector<std::string> exceptions;
};

class StickLogTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Logger::SetHandler(&previous); }
    // Runs before previous is destroyed, so the logger is not left pointing at a dead handler.
    // Resetting the level keeps a DEBUG case from leaking into the next test.
    void TearDown() override {
        StickLog::logLevel = LogLevel::INFO;
        Engine::Logger::SetHandler(nullptr);
    }

    RecordingHandler previous;
};

struct FilterCase {
    LogLevel level;
    LogType type;
    bool passes;
};

// Takes the parameter through WithParamInterface because StickLogTest already derives from Test;
// TestWithParam would bring in a second Test base.
class StickLogFilterTest : public StickLogTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(StickLogFilterTest, DropsOnlyPlainMessagesBelowDebug) {
    const FilterCase& c = GetParam();
    // Looks unused, but constructing it puts it in front of previous, so the Write() below goes
    // through it.
    StickLog filter;
    StickLog::logLevel = c.level;
    Engine::Log::Write(c.type, "money reward = {}", 3);
    EXPECT_EQ(previous.entries.size(), c.passes ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, StickLogFilterTest,
                         ::testing::Values(FilterCase{LogLevel::INFO, LogType::Log, false},
                                           FilterCase{LogLevel::INFO, LogType::Warning, true},
                                           FilterCase{LogLevel::INFO, LogType::Error, true},
                                           FilterCase{LogLevel::INFO, LogType::Assert, true},
                                           FilterCase{LogLevel::DEBUG, LogType::Log, true},
                                           FilterCase{LogLevel::DEBUG, LogType::Warning, true}));

TEST_F(StickLogTest, ForwardsFormatArgumentsAndContextUnchanged) {
    StickLog filter;
    StickLog::logLevel = LogLevel::DEBUG;
    // Only an address to compare: the recording handler stores the pointer and does not look
    // behind it, so it need not be a real Object.
    const auto* context = reinterpret_cast<const Engine::Object*>(&filter);
    // A named variable because the format arguments refer to it and do not hold a copy.
    const std::string info = "C7_2_caught_5";
    filter.LogFormat(LogType::Log, context, "fail info = {}", fmt::make_format_args(info));

    ASSERT_EQ(previous.entries.size(), 1u);
    EXPECT_EQ(previous.entries[0].type, LogType::Log);
    EXPECT_EQ(previous.entries[0].context, context);
    EXPECT_EQ(previous.entries[0].format, "fail info = {}");
    EXPECT_EQ(previous.entries[0].line, "fail info = C7_2_caught_5");
}

TEST_F(StickLogTest, ExceptionsPassAtInfo) {
    StickLog filter;
    Engine::Log::Exception(std::runtime_error("store is corrupt"));
    EXPECT_EQ(previous.exceptions, std::vector<std::string>{"store is corrupt"});
}

TEST_F(StickLogTest, LeavingRestoresThePreviousHandler) {
    { StickLog filter; }
    EXPECT_EQ(&Engine::Logger::Handler(), &previous);
}

// The single instance outlives the test, so the handler it remembers must too.
TEST(StickLogUseAsLoggerTest, CallingTwiceKeepsOneFilterInFrontOfTheFirstHandler) {
    static RecordingHandler original;
    Engine::Logger::SetHandler(&original);

    StickLog::UseAsLogger();
    StickLog* first = StickLog::instance.get();
    // At this call the current handler is the filter itself. It must not take itself as the
    // handler to pass to, or a message would go round in circles.
    StickLog::UseAsLogger();

    EXPECT_EQ(StickLog::instance.get(), first);
    EXPECT_EQ(&Engine::Logger::Handler(), first);
    // A warning gets through at INFO and at DEBUG, so the result does not depend on the level in
    // force.
    Engine::Log::Warning("save type = {}", 2);
    EXPECT_EQ(original.entries.size(), 1u);
    Engine::Logger::SetHandler(nullptr);
}

// A handler that came and went between two calls is never called again.
TEST(StickLogUseAsLoggerTest, ALaterCallPassesToTheHandlerInPlaceThen) {
    static RecordingHandler later;
    {
        RecordingHandler gone;
        Engine::Logger::SetHandler(&gone);
        StickLog::UseAsLogger();
        // Taken out while gone is still alive. The lasting instance still remembers gone after
        // this, so nothing may be logged through it until the next UseAsLogger() gives it later
        // instead.
        Engine::Logger::SetHandler(nullptr);
    }
    Engine::Logger::SetHandler(&later);

    StickLog::UseAsLogger();
    Engine::Log::Warning("fail info = {}", "C0_wash__1");

    ASSERT_EQ(later.entries.size(), 1u);
    Engine::Logger::SetHandler(nullptr);
}

}  // namespace
}  // namespace Vorlund::Stick
