#pragma once
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services/analytics/IAnalyticsService.h"
#include "services/analytics/LocalRemoteConfigService.h"

namespace Vorlund::Analytics {
class GameAnalytics;
}

namespace Vorlund::Testing {

// An analytics service in memory, for tests to read what the game sent. Install() puts a
// GameAnalytics over it (with remote configuration in memory); the destructor takes it away again.
// It records every call it gets, also before collection is enabled: holding back what comes too
// early is the wrapper's job, and a test must see it do so.
class AnalyticsRecorder final : public Analytics::IAnalyticsService {
public:
    struct Event {
        std::string Name;
        std::vector<Analytics::EventParameter> Parameters;
        bool operator==(const Event&) const = default;
    };

    explicit AnalyticsRecorder(Analytics::DEPENDENCY_STATUS status = Analytics::DEPENDENCY_STATUS::AVAILABLE);
    ~AnalyticsRecorder() override;

    // The wrapper over this recorder. Waits until it is ready, unless the dependency check is held.
    Analytics::GameAnalytics& Install(bool isDebugBuild = false);
    // The dependency check waits while held, so a test sees the wrapper before it is ready.
    void HoldDependencyCheck();
    void ReleaseDependencyCheck();

    std::vector<Event> Events() const;
    std::vector<Event> Events(std::string_view name) const;
    // The last value set for the property, if any.
    std::optional<std::string> Property(std::string_view name) const;
    // Every property set, in order.
    std::vector<std::pair<std::string, std::string>> PropertyLog() const;
    std::thread::id DependencyCheckThread() const;
    std::string UserId() const;
    bool CollectionEnabled() const;
    void Clear();

    Analytics::LocalRemoteConfigService& RemoteConfig() { return remoteConfig; }

    Analytics::DEPENDENCY_STATUS CheckAndFixDependencies() override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserId(std::string_view userId) override;
    void LogEvent(std::string_view name, std::span<const Analytics::EventParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    const Analytics::DEPENDENCY_STATUS status;
    Analytics::LocalRemoteConfigService remoteConfig{std::filesystem::path()};  // keeps nothing
    mutable std::mutex mutex;
    std::condition_variable released;
    bool held = false;
    bool installed = false;
    bool collecting = false;
    std::thread::id checkThread;
    std::string userId;
    std::vector<Event> events;
    std::vector<std::pair<std::string, std::string>> properties;
};

}  // namespace Vorlund::Testing
