/*
 * Plays the analytics backend by storing what it is sent under one mutex, so test code and the
 * wrapper's start-up can use it from different threads. Readers return copies, which stay valid
 * while more calls arrive. To see a wrapper that is not ready, a test calls HoldDependencyCheck()
 * before Install(), then ReleaseDependencyCheck().
 */
#include "tests/support/AnalyticsRecorder.h"

#include <chrono>

#include "services/analytics/GameAnalytics.h"

namespace Vorlund::Testing {

using namespace Analytics;

AnalyticsRecorder::AnalyticsRecorder(DEPENDENCY_STATUS status) : status(status) {}

AnalyticsRecorder::~AnalyticsRecorder() {
    // Lets a waiting check go before Reset(), since its thread could not end while blocked here.
    ReleaseDependencyCheck();
    if (installed) GameAnalytics::Reset();
}

GameAnalytics& AnalyticsRecorder::Install(bool isDebugBuild) {
    GameAnalytics& analytics = GameAnalytics::Install(*this, remoteConfig, isDebugBuild, "test-device");
    installed = true;
    bool wait = false;
    {
        std::lock_guard lock(mutex);
        // Only the flag is read under the lock. Waiting for start-up with the mutex held would
        // block CheckAndFixDependencies(), which needs it too.
        wait = !held;
    }
    if (wait) analytics.WaitForStartUp(std::chrono::seconds(10));
    return analytics;
}

void AnalyticsRecorder::HoldDependencyCheck() {
    std::lock_guard lock(mutex);
    held = true;
}

void AnalyticsRecorder::ReleaseDependencyCheck() {
    {
        std::lock_guard lock(mutex);
        held = false;
    }
    released.notify_all();
}

DEPENDENCY_STATUS AnalyticsRecorder::CheckAndFixDependencies() {
    std::unique_lock lock(mutex);
    // Stored before the wait, so a test can read the thread while the check is still held.
    checkThread = std::this_thread::get_id();
    // The wait gives up the mutex while it blocks, and the predicate covers both spurious wake-ups
    // and a check that was never held.
    released.wait(lock, [this] { return !held; });
    return status;
}

void AnalyticsRecorder::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex);
    collecting = enabled;
}

bool AnalyticsRecorder::CollectionEnabled() const {
    std::lock_guard lock(mutex);
    return collecting;
}

void AnalyticsRecorder::SetUserId(std::string_view id) {
    std::lock_guard lock(mutex);
    userId = id;
}

void AnalyticsRecorder::LogEvent(std::string_view name, std::span<const EventParameter> parameters) {
    std::lock_guard lock(mutex);
    events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
}

void AnalyticsRecorder::SetUserProperty(std::string_view name, std::string_view value) {
    std::lock_guard lock(mutex);
    properties.emplace_back(name, value);
}

std::vector<AnalyticsRecorder::Event> AnalyticsRecorder::Events() const {
    std::lock_guard lock(mutex);
    return events;
}

std::vector<AnalyticsRecorder::Event> AnalyticsRecorder::Events(std::string_view name) const {
    std::lock_guard lock(mutex);
    std::vector<Event> named;
    for (const Event& event : events) {
        if (event.Name == name) named.push_back(event);
    }
    return named;
}

std::optional<std::string> AnalyticsRecorder::Property(std::string_view name) const {
    std::lock_guard lock(mutex);
    // Searches from the newest entry: after "level" is set to 1 and then 2, this finds 2.
    for (auto it = properties.rbegin(); it != properties.rend(); ++it) {
        if (it->first == name) return it->second;
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> AnalyticsRecorder::PropertyLog() const {
    std::lock_guard lock(mutex);
    return properties;
}

std::thread::id AnalyticsRecorder::DependencyCheckThread() const {
    std::lock_guard lock(mutex);
    return checkThread;
}

std::string AnalyticsRecorder::UserId() const {
    std::lock_guard lock(mutex);
    return userId;
}

void AnalyticsRecorder::Clear() {
    std::lock_guard lock(mutex);
    // The user id, the collection flag and the check thread survive a clear.
    events.clear();
    properties.clear();
}

}  // namespace Vorlund::Testing
