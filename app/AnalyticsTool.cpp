#include "app/AnalyticsTool.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "framework/remote/RemoteDefaults.h"
#include "game/profile/LocalDateTime.h"
#include "services/analytics/LocalAnalyticsService.h"
#include "services/analytics/LocalRemoteConfigService.h"

namespace Vorlund::App {

namespace fs = std::filesystem;
using Analytics::EventParameter;
using Analytics::LocalAnalyticsService;
using Analytics::LocalRemoteConfigService;

namespace {

// Integers plain, floats with their point, texts quoted: the kind shows in the value.
std::string FormatValue(const EventParameter& parameter) {
    return std::visit([](const auto& value) { return nlohmann::json(value).dump(); }, parameter.Value);
}

std::string DefaultText(const Analytics::RemoteDefault& entry) {
    if (entry.Kind == Analytics::REMOTE_VALUE_KIND::INTEGER) {
        return LocalRemoteConfigService::Format(static_cast<int64_t>(entry.Value));
    }
    return LocalRemoteConfigService::Format(entry.Value);
}

void PrintValues(const LocalRemoteConfigService::Values& values, std::ostream& out) {
    for (const auto& [key, value] : values) {
        out << "  " << key << " = " << LocalRemoteConfigService::Format(value) << '\n';
    }
}

}  // namespace

int PrintAnalytics(const fs::path& dataDir, int lastN, std::ostream& out) {
    const fs::path database = dataDir / "analytics.db";
    std::error_code ec;
    if (!fs::exists(database, ec)) {
        out << "no analytics database at " << database.string() << " (nothing recorded yet)\n";
        return 0;
    }
    const LocalAnalyticsService::Reading reading = LocalAnalyticsService::ReadEvents(database, lastN);
    if (!reading.Ok) {
        out << "analytics database " << database.string() << " cannot be read: " << reading.Error << '\n';
        return 1;
    }
    if (reading.Events.empty()) out << "no events in " << database.string() << '\n';
    for (const LocalAnalyticsService::StoredEvent& event : reading.Events) {
        out << '#' << event.Id << ' ' << Brackwater::LocalDateTime(event.Time).ToString() << ' ' << event.Name;
        for (const EventParameter& parameter : event.Parameters) {
            out << ' ' << parameter.Name << '=' << FormatValue(parameter);
        }
        out << '\n';
    }
    return 0;
}

int PrintRemoteConfig(const fs::path& dataDir, std::ostream& out) {
    std::string error;
    const std::optional<LocalRemoteConfigService::Stored> stored = LocalRemoteConfigService::ReadStored(dataDir, error);
    if (!stored) {
        out << "remote configuration cache in " << dataDir.string() << " cannot be read (" << error
            << "); the game uses the defaults\n";
    }
    const LocalRemoteConfigService::Values none;
    const LocalRemoteConfigService::Values& active = stored ? stored->Active : none;

    out << "active remote values:\n";
    for (const Analytics::RemoteDefault& entry : Analytics::REMOTE_DEFAULTS) {
        const auto found = active.find(entry.Key);
        const bool set = found != active.end();
        out << "  " << entry.Key << " = "
            << (set ? LocalRemoteConfigService::Format(found->second) : DefaultText(entry) + " (default)") << '\n';
    }
    LocalRemoteConfigService::Values others;
    for (const auto& [key, value] : active) {
        const bool known = std::any_of(Analytics::REMOTE_DEFAULTS.begin(), Analytics::REMOTE_DEFAULTS.end(),
                                       [&](const auto& entry) { return entry.Key == key; });
        if (!known) others.emplace(key, value);
    }
    if (!others.empty()) {
        out << "active values the game does not read:\n";
        PrintValues(others, out);
    }
    if (stored && stored->FetchTime && stored->Fetched != stored->Active) {
        out << "fetched, active from the next start:\n";
        PrintValues(stored->Fetched, out);
    }
    return stored ? 0 : 1;
}

}  // namespace Vorlund::App
