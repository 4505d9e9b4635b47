/*
 * Checks that events logged through LocalAnalyticsService reach its database file and can be read
 * back from there. A test writes through a service inside an inner scope, lets it be destroyed,
 * and then reads the same file with the static ReadEvents, whose result carries Ok, Error and the
 * events. The service writes nothing until collection is switched on, and the user id has to be
 * set before the events that should carry it. A manual clock installed for the engine makes the
 * stored times exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Clock.h"
#include "services/analytics/LocalAnalyticsService.h"
#include "tests/engine/store/StoreTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Vorlund::Analytics {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::SizeIs;

class LocalAnalytics : public ::testing::Test {
protected:
    // Installs a pointer to a member. The members are complete before this body runs and still
    // alive in the destructor's body, which withdraws the pointer before the clock is destroyed.
    LocalAnalytics() { Engine::Clock::Install(&clock); }
    ~LocalAnalytics() override { Engine::Clock::Install(nullptr); }

    // A service as the start-up leaves it: opened, collecting, with its user id.
    std::unique_ptr<LocalAnalyticsService> Started() const {
        auto service = std::make_unique<LocalAnalyticsService>(database);
        EXPECT_EQ(service->CheckAndFixDependencies(), DEPENDENCY_STATUS::AVAILABLE);
        service->SetAnalyticsCollectionEnabled(true);
        service->SetUserId("device-1");
        return service;
    }

    Engine::ManualClock clock{1767268800.0};
    Engine::TempFolder folder;
    // Uses folder, so it has to stay declared after it.
    fs::path database = folder.Path() / "analytics.db";
};

TEST_F(LocalAnalytics, EventsKeepTheirTimeUserAndTypedParametersInOrder) {
    // Texts go in as bound values: quotes and SQL in them are data.
    const std::vector<EventParameter> parameters{
        {"case_name", std::string("C1'); DROP TABLE events; --")}, {"is_win", int64_t{1}}, {"ratio", 0.25}};
    {
        // The inner scope destroys the service before the file is read, so what is found below
        // comes from the file and not from the writer's memory.
        auto service = Started();
        service->LogEvent("case_finish", parameters);
        // Separates the two events, so the second is expected at 1767268802, two seconds after the
        // first.
        clock.Advance(2);
        service->LogEvent("fail", {});
    }
    const auto reading = LocalAnalyticsService::ReadEvents(database, 10);
    ASSERT_TRUE(reading.Ok) << reading.Error;
    ASSERT_THAT(reading.Events, SizeIs(2));
    EXPECT_EQ(reading.Events[0].Name, "case_finish");
    EXPECT_EQ(reading.Events[0].UserId, "device-1");
    EXPECT_EQ(reading.Events[0].Time, 1767268800.0);
    // Compares names, order and kinds at once: the integer 1 must come back as an integer and 0.25
    // as a floating-point number.
    EXPECT_EQ(reading.Events[0].Parameters, parameters);
    EXPECT_EQ(reading.Events[1].Name, "fail");
    EXPECT_EQ(reading.Events[1].Time, 1767268802.0);
}

TEST_F(LocalAnalytics, ReadingGivesTheLastEventsOldestFirst) {
    {
        auto service = Started();
        for (int64_t day = 1; day <= 5; ++day) {
            service->LogEvent("daily_bonus", std::vector<EventParameter>{{"day_num", day}});
        }
    }
    // Of the five days stored, a limit of 2 selects 4 and 5, the newest, and returns them with 4
    // first.
    const auto reading = LocalAnalyticsService::ReadEvents(database, 2);
    ASSERT_TRUE(reading.Ok) << reading.Error;
    EXPECT_THAT(reading.Events,
                ElementsAre(Field(&LocalAnalyticsService::StoredEvent::Parameters,
                                  ElementsAre(EventParameter{"day_num", int64_t{4}})),
                            Field(&LocalAnalyticsService::StoredEvent::Parameters,
                                  ElementsAre(EventParameter{"day_num", int64_t{5}}))));
}

TEST_F(LocalAnalytics, NothingIsWrittenWhileCollectionIsOff) {
    {
        // Built by hand because Started() would switch collection on. The "fail" event logged
        // before that is lost, not held back until the switch.
        LocalAnalyticsService service(database);
        service.CheckAndFixDependencies();
        service.LogEvent("fail", {});
        service.SetAnalyticsCollectionEnabled(true);
        service.LogEvent("selection", {});
    }
    const auto reading = LocalAnalyticsService::ReadEvents(database, 10);
    ASSERT_TRUE(reading.Ok) << reading.Error;
    EXPECT_THAT(reading.Events, ElementsAre(Field(&LocalAnalyticsService::StoredEvent::Name, "selection")));
}

TEST_F(LocalAnalytics, ACorruptDatabaseIsMovedAsideForAFreshOne) {
    // 4096 bytes of "x" are not a database, yet Started() still expects the dependency check to
    // answer AVAILABLE: the corruption is dealt with inside that start.
    std::ofstream(database) << std::string(4096, 'x');
    Testing::LogCapture log;
    {
        auto service = Started();
        service->LogEvent("fail", {});
    }
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, {"Analytics database", "is corrupt", "moved it to"}))
        << log.Dump();
    int asideCount = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        // Adds 1 for a matching name and 0 for others; the text after the prefix is left open.
        asideCount += entry.path().filename().string().starts_with("analytics.db.corrupt-");
    }
    EXPECT_EQ(asideCount, 1);
    const auto reading = LocalAnalyticsService::ReadEvents(database, 10);
    ASSERT_TRUE(reading.Ok) << reading.Error;
    // Only the event logged after the move is in the fresh database.
    EXPECT_THAT(reading.Events, SizeIs(1));
}

}  // namespace
}  // namespace Vorlund::Analytics
