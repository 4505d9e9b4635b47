#pragma once
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/store/SqliteHandle.h"
#include "services/analytics/IAnalyticsService.h"

namespace Vorlund::Engine {
class WalCheckpointer;
}

namespace Vorlund::Analytics {

// The analytics platform of this machine: events with their typed parameters and the user
// properties go to a SQLite file (<data>/analytics.db). A corrupt file is moved aside for a fresh
// one; a file that cannot be used at all gives way to a database in memory for the run.
class LocalAnalyticsService final : public IAnalyticsService {
public:
    // A parameter whose kind this build does not know (a newer one wrote it), with its value as
    // stored; it stays in the listing at its place among the others.
    struct UnknownParameter {
        std::size_t Position = 0;  // among all the event's parameters
        int64_t Kind = 0;
        EventParameter Parameter;
        bool operator==(const UnknownParameter&) const = default;
    };
    struct StoredEvent {
        int64_t Id = 0;
        double Time = 0;  // local wall-clock seconds, as Engine::Clock counts them
        std::string UserId;
        std::string Name;
        std::vector<EventParameter> Parameters;  // the known ones, in order
        std::vector<UnknownParameter> Unknown;
    };
    struct Reading {
        bool Ok = false;
        std::string Error;  // why the file could not be read, when not Ok
        std::vector<StoredEvent> Events;
    };

    explicit LocalAnalyticsService(std::filesystem::path database);
    ~LocalAnalyticsService() override;

    // Opens the file (moving a corrupt one aside). Unavailable only when not even a database in
    // memory could be had.
    DEPENDENCY_STATUS CheckAndFixDependencies() override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserId(std::string_view userId) override;
    void LogEvent(std::string_view name, std::span<const EventParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    // The last `lastN` events of the file, oldest first, read without creating, changing or moving
    // anything; for tools and tests.
    static Reading ReadEvents(const std::filesystem::path& database, int lastN);

private:
    bool Insert(std::string_view name, std::span<const EventParameter> parameters);
    void Report(const char* action, std::string_view name) const;

    const std::filesystem::path path;
    mutable std::mutex mutex;  // the start-up thread opens, the main thread writes
    bool collecting = false;
    std::string userId;
    Engine::SqliteDatabase db;
    Engine::SqliteStatement insertEvent, insertParameter, upsertProperty, begin, commit, rollback;
    std::unique_ptr<Engine::WalCheckpointer> checkpointer;  // declared last: stops before the statements close
};

}  // namespace Vorlund::Analytics
