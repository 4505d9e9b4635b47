/*
 * Tests LocalRemoteConfigService, which takes values from remote_config.json in a folder and keeps
 * what it fetched and what is active in a cache file beside it. A value moves in steps: Fetch
 * copies it from the served file into the fetched set, Activate makes that set the active one, and
 * GetLong or GetDouble answers from it, falling back to a registered default. A new service on the
 * same folder plays the next run of the game. The last two tests drive the service through the
 * start-up of GameAnalytics, with and without a background thread.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "services/analytics/GameAnalytics.h"
#include "services/analytics/LocalRemoteConfigService.h"
#include "tests/engine/store/StoreTestSupport.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MainThreadWork.h"

namespace Vorlund::Analytics {
namespace {

namespace fs = std::filesystem;
using Engine::LogType;
using Engine::TempFolder;
using Testing::LogCapture;

// As a cache lifetime it makes an earlier fetch too old however recent it is, so Fetch reads the
// served file again.
constexpr auto ZERO = std::chrono::seconds(0);

class LocalRemoteConfig : public ::testing::Test {
protected:
    // The stream is a temporary that closes at the end of the statement, so the whole text is on
    // disk before a fetch can read it. Earlier contents are replaced.
    void Serve(const std::string& contents) const { std::ofstream(folder.Path() / "remote_config.json") << contents; }

    // One start of the game: defaults, a fetch past the cache, activation, all waited for.
    void Run(const std::string& served) const {
        Serve(served);
        LocalRemoteConfigService service(folder.Path());
        service.SetDefaults(REMOTE_DEFAULTS);
        // Waiting matters: activating while the fetch still runs could take over the values of an
        // earlier one.
        service.Fetch(ZERO).wait();
        service.Activate();
    }

    TempFolder folder;
};

TEST_F(LocalRemoteConfig, AFetchTakesEffectAtTheNextActivationAndLastsIntoTheNextRun) {
    {
        LocalRemoteConfigService first(folder.Path());
        first.SetDefaults(REMOTE_DEFAULTS);
        Serve(R"({"retry_cost": 55000, "item_price_coefficient": 1.5})");
        // The served file is already there, but nothing has been fetched, so this activation
        // changes nothing and the defaults answer below.
        first.Activate();
        first.Fetch(ZERO).wait();
        EXPECT_EQ(first.GetLong("retry_cost"), 40000) << "fetched, not yet activated";
        EXPECT_EQ(first.GetDouble("item_price_coefficient"), 1.2);
    }
    LocalRemoteConfigService second(folder.Path());
    // The first run stored its fetch without activating it. The new service therefore has nothing
    // to answer with until the defaults and the activation below.
    EXPECT_EQ(second.GetLong("retry_cost"), std::nullopt) << "no defaults registered, nothing active yet";
    second.SetDefaults(REMOTE_DEFAULTS);
    second.Activate();
    EXPECT_EQ(second.GetLong("retry_cost"), 55000);
    EXPECT_EQ(second.GetDouble("item_price_coefficient"), 1.5);
    EXPECT_EQ(second.GetLong("interstitial_rate"), 7) << "a key the server left out keeps its default";
}

TEST_F(LocalRemoteConfig, AMalformedServerFileKeepsTheLastValuesWithAMessage) {
    const char* malformed[] = {
        "{\"retry_cost\": 50000",           // cut short
        "[50000]",                          // not an object
        R"({"retry_cost": "50000"})",       // a text
        R"({"retry_cost": null})",
    };
    // Lays down the good value, 55000, that has to survive each malformed file that follows.
    Run(R"({"retry_cost": 55000})");
    for (const char* contents : malformed) {
        LogCapture log;
        // Fetches and activates with the malformed text in place, so a rejected file must not
        // empty the fetched set either; otherwise the activation would drop 55000.
        Run(contents);
        EXPECT_TRUE(log.Contains(LogType::Error, {"remote_config.json", "is malformed", "keeping the last"}))
            << contents << "\n" << log.Dump();
        // Registers no defaults, so 55000 can only come from the cache.
        LocalRemoteConfigService next(folder.Path());
        next.Activate();
        EXPECT_EQ(next.GetLong("retry_cost"), 55000) << contents;
    }
}

TEST_F(LocalRemoteConfig, AFetchWithinTheCacheLifetimeIsSkipped) {
    // Leaves a cache with a fetch time of moments ago, which the lifetime is measured against.
    Run(R"({"retry_cost": 55000})");
    Serve(R"({"retry_cost": 60000})");
    LocalRemoteConfigService service(folder.Path());
    // An empty lifetime selects the service's own. The last fetch is still within it, so the 60000
    // now being served is not read.
    service.Fetch(std::nullopt).wait();
    service.Activate();
    EXPECT_EQ(service.GetLong("retry_cost"), 55000) << "the default lifetime is hours";
    service.Fetch(ZERO).wait();
    service.Activate();
    EXPECT_EQ(service.GetLong("retry_cost"), 60000) << "a zero lifetime always fetches";
}

// A cache edited by hand or damaged on disk: the oldest possible fetch time is simply old.
TEST_F(LocalRemoteConfig, AFetchTimeFarInThePastFetchesAgain) {
    // The time is one above the smallest 64-bit integer. Subtracting it from a present-day time
    // would overflow, so the age cannot be worked out by plain 64-bit subtraction; the value has
    // to count as long expired.
    std::ofstream(folder.Path() / LocalRemoteConfigService::CACHE_FILE)
        << R"({"fetched": {}, "active": {}, "fetchTime": -9223372036854775807})";
    Serve(R"({"retry_cost": 60000})");
    LocalRemoteConfigService service(folder.Path());
    service.Fetch(std::nullopt).wait();
    service.Activate();
    EXPECT_EQ(service.GetLong("retry_cost"), 60000);
}

TEST_F(LocalRemoteConfig, NumbersAnswerTheKindAskedForWhenTheyFitIt) {
    // A number answers GetLong only if it is whole and fits 64 bits: 7.0 gives 7, while 1.5 and
    // 1e30, far above the limit of about 9.2e18, give nothing. GetDouble accepts all four.
    Run(R"({"whole": 7, "written_whole": 7.0, "fraction": 1.5, "huge": 1e30})");
    // Neither defaults nor an activation are needed here: the set that Run activated is loaded
    // from the cache.
    LocalRemoteConfigService service(folder.Path());
    const struct {
        const char* key;
        std::optional<int64_t> asLong;
        std::optional<double> asDouble;
    } cases[] = {
        {"whole", 7, 7.0}, {"written_whole", 7, 7.0}, {"fraction", std::nullopt, 1.5}, {"huge", std::nullopt, 1e30},
        {"absent", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(service.GetLong(c.key), c.asLong) << c.key;
        EXPECT_EQ(service.GetDouble(c.key), c.asDouble) << c.key;
    }
}

TEST_F(LocalRemoteConfig, ADamagedCacheIsMovedAsideAndTheGameStartsFromTheDefaults) {
    std::ofstream(folder.Path() / "remote_config_cache.json") << "{\"active\": ";
    LogCapture log;
    {
        // The cache is read during construction, since the message is expected before another call
        // is made on the service.
        LocalRemoteConfigService service(folder.Path());
        EXPECT_TRUE(log.Contains(LogType::Error, {"remote_config_cache.json", "is damaged", "moved it to"}))
            << log.Dump();
        service.SetDefaults(REMOTE_DEFAULTS);
        // Holds without an activation, because a registered default answers as long as no active
        // value exists for its key.
        EXPECT_EQ(service.GetLong("retry_cost"), 40000);
    }
    int backups = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        if (!entry.path().filename().string().starts_with("remote_config_cache.json.corrupt-")) continue;
        ++backups;
        std::ifstream in(entry.path());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"active\": ");
    }
    EXPECT_EQ(backups, 1);
    // After the damaged file has been moved away, a complete run can write a new cache under the
    // old name, and the next service reads it.
    Run(R"({"retry_cost": 55000})");
    LocalRemoteConfigService next(folder.Path());
    EXPECT_EQ(next.GetLong("retry_cost"), 55000);
}

TEST_F(LocalRemoteConfig, ACacheThatCannotBeReadIsLeftAsItIsAndTheFetchLastsForTheRun) {
    const fs::path cache = folder.Path() / "remote_config_cache.json";
    fs::create_directory(cache);  // reads fail as on a file of another user
    // Its survival at the end shows that the unreadable cache was neither moved aside nor
    // replaced.
    std::ofstream(cache / "inside") << "kept";
    LogCapture log;
    Serve(R"({"retry_cost": 55000})");
    LocalRemoteConfigService service(folder.Path());
    service.SetDefaults(REMOTE_DEFAULTS);
    service.Fetch(ZERO).wait();
    service.Activate();
    // The cache cannot be written either, so the fetched and activated value comes from memory.
    EXPECT_EQ(service.GetLong("retry_cost"), 55000);
    EXPECT_TRUE(log.Contains(LogType::Error, {"remote_config_cache.json", "cannot be read"})) << log.Dump();
    // One message for the whole run: the fetch and the activation add none of their own about the
    // cache.
    EXPECT_EQ(log.Lines().size(), 1u) << log.Dump();
    EXPECT_TRUE(fs::is_regular_file(cache / "inside"));
}

TEST_F(LocalRemoteConfig, AServerFileThatCannotBeReadKeepsTheLastValues) {
    Run(R"({"retry_cost": 55000})");
    fs::remove(folder.Path() / "remote_config.json");
    // A directory under the name of the served file makes reading it fail, which is a different
    // case from malformed contents.
    fs::create_directory(folder.Path() / "remote_config.json");
    LogCapture log;
    LocalRemoteConfigService service(folder.Path());
    service.Fetch(ZERO).wait();
    // Activating after the failed fetch must still leave 55000, the last value fetched, as the
    // active one.
    service.Activate();
    EXPECT_EQ(service.GetLong("retry_cost"), 55000);
    EXPECT_TRUE(log.Contains(LogType::Error, {"remote_config.json", "cannot be read", "keeping the last"}))
        << log.Dump();
}

// Through the wrapper: the previous run's fetch becomes the answer once the start-up has activated it.
TEST_F(LocalRemoteConfig, TheWrapperAnswersWithLastRunsFetchOnceActivated) {
    {
        Serve(R"({"interstitial_rate": 4})");
        LocalRemoteConfigService previous(folder.Path());
        // Fetches without activating, so 4 waits in the fetched set for the next run.
        previous.Fetch(ZERO).wait();
    }
    Testing::AnalyticsRecorder recorder;
    // Holds the start-up back, so the wrapper can be asked before the defaults are registered and
    // the fetched set is activated.
    recorder.HoldDependencyCheck();
    LocalRemoteConfigService remote(folder.Path());
    GameAnalytics& analytics = GameAnalytics::Install(recorder, remote, false, "test-device");
    EXPECT_EQ(analytics.RemoteConfig().GetLong("interstitial_rate"), std::nullopt);

    recorder.ReleaseDependencyCheck();
    ASSERT_TRUE(analytics.WaitForStartUp(std::chrono::seconds(10)));
    EXPECT_EQ(analytics.RemoteConfig().GetLong("interstitial_rate"), 4);
    // The served file has no such key, so this is the default that the start-up registered.
    EXPECT_EQ(analytics.RemoteConfig().GetLong("retry_cost"), 40000);
    // The wrapper works with the local recorder and remote service, so it is reset before they go
    // out of scope.
    GameAnalytics::Reset();
}

// The browser's way, without threads: the start-up and the fetch it starts wait for idle moments.
TEST_F(LocalRemoteConfig, WhereJobsRunOnTheMainThreadTheStartUpAndItsFetchEndThroughIdleWork) {
    {
        Serve(R"({"interstitial_rate": 4})");
        LocalRemoteConfigService previous(folder.Path());
        previous.Fetch(ZERO).wait();
    }
    // Differs from the 4 fetched before, so the stored values below tell the fetch of this
    // start-up from the earlier one.
    Serve(R"({"interstitial_rate": 6})");
    // Has to exist before Install, so that the start-up is queued for this thread and not given to
    // another.
    Testing::MainThreadWork browserLike;
    Testing::AnalyticsRecorder recorder;
    LocalRemoteConfigService remote(folder.Path());
    // A development build, which fetches past the cache.
    GameAnalytics& analytics = GameAnalytics::Install(recorder, remote, true, "test-device");
    EXPECT_FALSE(GameAnalytics::ReadyFlag());

    // Even with a budget of zero one job is run. That is the start-up, which activates the earlier
    // fetch and leaves its own fetch queued.
    Engine::BackgroundWork::RunIdle(std::chrono::microseconds(0));
    EXPECT_TRUE(GameAnalytics::ReadyFlag());
    EXPECT_EQ(recorder.DependencyCheckThread(), std::this_thread::get_id());
    EXPECT_EQ(analytics.RemoteConfig().GetLong("interstitial_rate"), 4);
    EXPECT_EQ(Engine::BackgroundWork::Queued(), 1u);  // the fetch

    // The wrapper is ready already, but the wait also gets the queued fetch done: the file read
    // next holds 6 as fetched.
    EXPECT_TRUE(analytics.WaitForStartUp(std::chrono::seconds(10)));
    std::string error;
    const std::optional<LocalRemoteConfigService::Stored> stored = LocalRemoteConfigService::ReadStored(folder.Path(), error);
    ASSERT_TRUE(stored) << error;
    EXPECT_EQ(stored->Fetched.at("interstitial_rate"), LocalRemoteConfigService::Value(int64_t{6}));
    // The new value stays inactive until the next activation, so this run keeps answering 4.
    EXPECT_EQ(stored->Active.at("interstitial_rate"), LocalRemoteConfigService::Value(int64_t{4}));
    GameAnalytics::Reset();
}

}  // namespace
}  // namespace Vorlund::Analytics
