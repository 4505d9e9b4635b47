#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "services/analytics/IRemoteConfigService.h"

namespace Vorlund::Analytics {

// The remote-configuration platform of this machine. The "server" is <data>/remote_config.json, a
// JSON object of numbers the operator edits; a fetch reads it as background work. What was fetched
// and what is active are kept in <data>/remote_config_cache.json, so that a fetch of one run is
// activated by the next. A malformed server file is reported and the last good values stay; a damaged
// cache is moved aside, one that cannot be read is left alone and the run keeps its values in memory.
class LocalRemoteConfigService final : public IRemoteConfigService {
public:
    using Value = std::variant<int64_t, double>;
    using Values = std::map<std::string, Value, std::less<>>;

    static constexpr std::chrono::seconds DEFAULT_CACHE_LIFETIME = std::chrono::hours(12);
    static constexpr const char* SERVER_FILE = "remote_config.json";
    static constexpr const char* CACHE_FILE = "remote_config_cache.json";

    // What the cache file holds.
    struct Stored {
        Values Fetched;
        std::optional<int64_t> FetchTime;  // seconds since 1970 (UTC) of the last good fetch
        Values Active;
    };

    // Keeps its files in `folder`; an empty folder keeps nothing and has no server.
    explicit LocalRemoteConfigService(std::filesystem::path folder);
    ~LocalRemoteConfigService() override;  // waits for a fetch in flight

    std::optional<int64_t> GetLong(std::string_view key) const override;
    std::optional<double> GetDouble(std::string_view key) const override;
    void SetDefaults(std::span<const RemoteDefault> defaults) override;
    void SetDeveloperMode(bool enabled) override;
    std::shared_future<void> Fetch(std::optional<std::chrono::seconds> cacheLifetime) override;
    void Activate() override;

    bool DeveloperMode() const;

    // Reads a cache file without changing anything; empty with the reason in `error` when it is
    // damaged or cannot be read (then `unreadable` is set), an empty Stored when it does not exist.
    static std::optional<Stored> ReadStored(const std::filesystem::path& folder, std::string& error,
                                            bool* unreadable = nullptr);
    static std::string Format(const Value& value);

private:
    void RunFetch();
    void Save();
    // The cache file is left as it is for the rest of the run.
    void NotKept(const std::string& reason);
    std::optional<Value> Lookup(std::string_view key) const;

    const std::filesystem::path folder;
    mutable std::mutex mutex;  // guards the values: fetches and activation run off the main thread
    std::mutex saveMutex;      // keeps the cache file's writes in the order of the changes
    Stored stored;
    Values defaults;
    bool developerMode = false;
    bool keepCache = true;  // guarded by saveMutex
    std::shared_future<void> inFlight;
};

}  // namespace Vorlund::Analytics
