/*
 * Checks what the program's inspection options print and that looking changes nothing in the data
 * folder. Most tests fill a temporary folder through the analytics or remote-config service, or by
 * writing files directly, then run the real program on it and compare exit code and output. The
 * services live in inner scopes so that they are gone before the program opens the same files. The
 * test of fetch times calls PrintRemoteConfig directly, because there the kind of build is an
 * argument.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/AnalyticsTool.h"
#include "engine/core/Clock.h"
#include "services/analytics/LocalAnalyticsService.h"
#include "services/analytics/LocalRemoteConfigService.h"
#include "tests/engine/store/StoreTestSupport.h"
#include "tests/support/ProgramRun.h"

namespace Vorlund::App {
namespace {

namespace fs = std::filesystem;
using Analytics::EventParameter;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Sorted because a directory is iterated in no particular order, and the tests compare whole
// listings.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The inspection options of the program, on the data folder of the test.
class AnalyticsTool : public ::testing::Test {
protected:
    // The folder option goes after the caller's arguments, so an option and its value, such as
    // "--analytics" and "2", stay together.
    Testing::ProgramResult Show(std::vector<std::string> args) {
        args.insert(args.end(), {"--data-dir", folder.Path().string()});
        return Testing::RunProgram(args);
    }

    // The fixture is built anew for each test, so no test sees another's files.
    Engine::TempFolder folder;
};

TEST_F(AnalyticsTool, PrintsTheLastEventsOneALineWithTheKindsOfTheirValues) {
    Engine::ManualClock clock(1767268800.0);  // 2026-01-01 12:00:00 on the wall clock
    Engine::Clock::Install(&clock);
    {
        Analytics::LocalAnalyticsService service(folder.Path() / "analytics.db");
        service.CheckAndFixDependencies();
        service.SetAnalyticsCollectionEnabled(true);
        // The oldest of three events: asked for the last two, the program must leave out this one
        // and start its listing at #2.
        service.LogEvent("selection", {});
        service.LogEvent("case_finish", std::vector<EventParameter>{
                                            {"case_name", std::string("C3")}, {"is_win", int64_t{1}}, {"ratio", 0.5}});
        // 61 seconds move both minute and second, from 12:00:00 to 12:01:01.
        clock.Advance(61);
        service.LogEvent("fail", {});
    }
    // The installed clock is a local of this test, so it has to be replaced before it goes out of
    // scope.
    Engine::Clock::Install(nullptr);

    const auto shown = Show({"--analytics", "2"});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(shown.out,
              "#2 2026-01-01 12:00:00 case_finish case_name=\"C3\" is_win=1 ratio=0.5\n"
              "#3 2026-01-01 12:01:01 fail\n");
    // Comparing the full listing also catches journal or write-ahead files that SQLite can place
    // beside a database.
    EXPECT_EQ(FilesIn(folder.Path()), std::vector<fs::path>{"analytics.db"}) << "no side files left behind";
}

// A kind this build does not know (a newer one wrote it) is shown as such; the rest is listed.
TEST_F(AnalyticsTool, AParameterOfUnknownKindIsShownAsSuchAmongTheOthers) {
    {
        Analytics::LocalAnalyticsService service(folder.Path() / "analytics.db");
        service.CheckAndFixDependencies();
        service.SetAnalyticsCollectionEnabled(true);
        service.LogEvent("case_finish", std::vector<EventParameter>{
                                            {"case_name", std::string("C3")}, {"is_win", int64_t{1}}, {"ratio", 0.5}});
        service.LogEvent("fail", {});
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder.Path() / "analytics.db").c_str(), &db), SQLITE_OK);
    // Changes only the kind; the stored value 1 stays and is what the listing shows after "unknown
    // kind 9".
    ASSERT_EQ(sqlite3_exec(db, "UPDATE event_parameters SET kind = 9 WHERE name = 'is_win'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    const auto shown = Show({"--analytics", "5"});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    // The match starts after the event's number and time, since this test runs on the real clock.
    EXPECT_THAT(shown.out, HasSubstr(" case_finish case_name=\"C3\" is_win=<unknown kind 9: 1> ratio=0.5\n"));
    EXPECT_THAT(shown.out, HasSubstr(" fail\n"));
}

// Every inspector answers a data folder that is not there the same way, and makes none.
TEST_F(AnalyticsTool, EveryInspectorReportsAMissingDataFolderWithExitCodeOne) {
    const fs::path missing = folder.Path() / "nowhere";
    for (const char* option : {"--profile", "--analytics", "--remote-config", "--notifications"}) {
        SCOPED_TRACE(option);
        // Runs the program directly because Show would add the fixture's folder, which exists.
        const auto shown = Testing::RunProgram({option, "--data-dir", missing.string()});
        EXPECT_EQ(shown.exitCode, 1) << shown.err;
        EXPECT_EQ(shown.out, "no data folder \"" + missing.string() + "\": nothing was played with it yet\n");
        EXPECT_FALSE(fs::exists(missing));
    }
}

TEST_F(AnalyticsTool, AMissingOrDamagedDatabaseIsReportedAndLeftAlone) {
    // A database that is not there yet is a normal state with exit code 0; a damaged one below
    // gives 1.
    const auto missing = Show({"--analytics", "10"});
    EXPECT_EQ(missing.exitCode, 0) << missing.err;
    EXPECT_THAT(missing.out, HasSubstr("no analytics database"));
    // Opening a database with SQLite's defaults can create the file, so the folder must still be
    // empty after the look.
    EXPECT_TRUE(FilesIn(folder.Path()).empty());

    // Long enough to hold a database header, but without the signature SQLite expects at the
    // start.
    const std::string garbage(8192, 'x');
    // The temporary stream is closed at the end of the statement, so the bytes are on file before
    // the program runs.
    std::ofstream(folder.Path() / "analytics.db") << garbage;
    const auto damaged = Show({"--analytics", "10"});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_THAT(damaged.out, HasSubstr("cannot be read"));
    EXPECT_EQ(FilesIn(folder.Path()), std::vector<fs::path>{"analytics.db"});
    EXPECT_EQ(Contents(folder.Path() / "analytics.db"), garbage);
}

TEST_F(AnalyticsTool, RemoteConfigShowsActiveValuesDefaultsAndWhatTheNextStartActivates) {
    std::ofstream(folder.Path() / "remote_config.json") << R"({"retry_cost": 55000, "item_price_coefficient": 1.25})";
    {
        Analytics::LocalRemoteConfigService service(folder.Path());
        // The fetch runs in the background; without the wait Activate could come before the values
        // have arrived.
        service.Fetch(std::chrono::seconds(0)).wait();
        service.Activate();
    }
    // Opening the stream truncates the file, so the second server state has no
    // item_price_coefficient. Its active value 1.25 must survive until the next activation.
    std::ofstream(folder.Path() / "remote_config.json") << R"({"retry_cost": 60000})";
    {
        Analytics::LocalRemoteConfigService service(folder.Path());
        // The zero lifetime makes this fetch read the file although the last one was moments ago.
        // Without Activate, 60000 stays fetched while 55000 remains active.
        service.Fetch(std::chrono::seconds(0)).wait();
    }
    const auto shown = Show({"--remote-config"});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    // Compares only the beginning, because the fetch time comes from the real clock; "20" is the
    // start of the year.
    EXPECT_THAT(shown.out,
              StartsWith("active remote values:\n"
              "  retry_cost = 55000\n"
              "  item_base_price = 80000 (default)\n"
              "  item_price_coefficient = 1.25\n"
              "  map_base_price = 40000 (default)\n"
              "  map_price_coefficient = 1.7 (default)\n"
              "  fail_num_to_show_inter_ads = 3 (default)\n"
              "  interstitial_rate = 7 (default)\n"
              "fetched, active from the next start:\n"
              "  retry_cost = 60000\n"
              "last fetch: 20"));
}

// An edit of remote_config.json waits for the next fetch; the listing says when that is.
TEST_F(AnalyticsTool, RemoteConfigSaysWhenItFetchedAndWhenItFetchesNext) {
    const char* zone = std::getenv("TZ");
    // Copied because setenv may invalidate what getenv returned. Afterwards `zone` only tells
    // whether the variable was set.
    const std::string savedZone = zone ? zone : "";
    setenv("TZ", "UTC", 1);
    tzset();

    // A fetch time that is still recent when this test runs, however late that is.
    constexpr int64_t RECENT = 4102488000;  // 2100-01-01 12:00:00
    struct Case {
        const char* label;
        std::optional<int64_t> fetchTime;
        bool developmentBuild;
        const char* times;
    };
    // The released build waits 12 hours: fetched at 12:00:00 on 2100-01-01, it fetches again from
    // 00:00:00 on 2100-01-02. The last case holds the largest 64-bit time, to which 12 hours
    // cannot be added without overflow, so only the start of its line is compared.
    const Case cases[] = {
        {"recently fetched, released build", RECENT, false,
         "last fetch: 2100-01-01 12:00:00\n"
         "next fetch: at the first start from 2100-01-02 00:00:00 on; remote_config.json is not read before\n"},
        {"fetched long ago, released build", 1767268800, false,
         "last fetch: 2026-01-01 12:00:00\nnext fetch: at the next start (the last is older than 12 hours)\n"},
        {"development build", RECENT, true,
         "last fetch: 2100-01-01 12:00:00\n"
         "next fetch: at the next start (a development build fetches at every start)\n"},
        {"never fetched", std::nullopt, false, "last fetch: none yet\nnext fetch: at the next start\n"},
        {"damaged time at the limit", std::numeric_limits<int64_t>::max(), false, "next fetch: at the first start from "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears the previous case's cache, so that "never fetched" really finds none. Removing a
        // file that does not exist is no error.
        fs::remove(folder.Path() / "remote_config_cache.json");
        if (c.fetchTime) {
            std::ofstream(folder.Path() / "remote_config_cache.json")
                << R"({"fetched": {"retry_cost": 55000}, "active": {"retry_cost": 55000}, "fetchTime": )"
                << *c.fetchTime << "}";
        }
        std::ostringstream out;
        EXPECT_EQ(PrintRemoteConfig(folder.Path(), out, c.developmentBuild), 0);
        EXPECT_THAT(out.str(), HasSubstr(c.times));
    }

    // A variable that was not set is removed again, since unset and empty are different states for
    // the programs started later.
    if (zone) {
        setenv("TZ", savedZone.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // The C library keeps the zone it last read, so it has to read the restored one.
    tzset();
}

// Two real starts of the game: what the first fetched is active after the second, whose fetch of a
// broken file changes nothing.
TEST_F(AnalyticsTool, RemoteConfigurationCarriesAcrossTwoRunsOfTheProgram) {
    Show({"--remote-config"});
    const std::vector<std::string> run{"--headless", "--seconds", "1", "--data-dir", folder.Path().string()};

    std::ofstream(folder.Path() / "remote_config.json") << R"({"retry_cost": 55000})";
    const auto first = Testing::RunProgram(run);
    ASSERT_EQ(first.exitCode, 0) << first.err;

    // The text breaks off after the colon, so it does not parse as JSON.
    std::ofstream(folder.Path() / "remote_config.json") << R"({"retry_cost": )";
    const auto second = Testing::RunProgram(run);
    // A broken server file must not make the program itself fail.
    ASSERT_EQ(second.exitCode, 0) << second.err;
#ifndef NDEBUG
    // Development builds fetch at every start.
    EXPECT_THAT(second.err, HasSubstr("is malformed")) << second.err;
#endif

    const auto shown = Show({"--remote-config"});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    // The first run's fetch reached the cache file and the second start activated it.
    EXPECT_THAT(shown.out, HasSubstr("active remote values:\n  retry_cost = 55000\n"));
    // With nothing fetched that differs from the active values, the "fetched, active from the next
    // start" section is absent. The "last fetch" line does not contain the word searched for.
    EXPECT_THAT(shown.out, Not(HasSubstr("fetched")));
}

}  // namespace
}  // namespace Vorlund::App
