/*
 * Prints two listings to a stream and answers each with an exit code: the recorded analytics
 * events, and the state of the remote configuration. Both check the data folder first and stop
 * with 1 if that check fails. The event listing reads the last events from the database and merges
 * each one's known and unknown parameters back into one sequence. The configuration listing reads
 * the stored cache once and derives its sections from that one result, falling back to the
 * built-in defaults when the cache cannot be read.
 */
#include "app/AnalyticsTool.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "app/DataFolderCheck.h"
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
    // Dumping as JSON also escapes line breaks inside a text, so an event stays on one output
    // line. The integer 3 prints as 3, the float as 3.0 and the text as "3".
    return std::visit([](const auto& value) { return nlohmann::json(value).dump(); }, parameter.Value);
}

std::string DefaultText(const Analytics::RemoteDefault& entry) {
    if (entry.Kind == Analytics::REMOTE_VALUE_KIND::INTEGER) {
        // The cast makes Format see an integer, so a default of integer kind is not written as a
        // floating-point value.
        return LocalRemoteConfigService::Format(static_cast<int64_t>(entry.Value));
    }
    return LocalRemoteConfigService::Format(entry.Value);
}

// Seconds since 1970 (UTC) on this machine's local clock, as the other listings show times.
std::string LocalTimeText(int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // A damaged time can give a year that does not fit std::tm; the conversion then returns null
    // and the raw number is shown instead.
    if (!localtime_r(&time, &local)) return std::to_string(seconds) + " s";
    // Even a ten-digit year fits: 10 characters, 15 for the rest and the terminator make 26.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// When the remote values were fetched and when the game fetches again: until then an edit of
// the server file is not read.
void PrintFetchTimes(const std::optional<int64_t>& fetchTime, bool developmentBuild, std::ostream& out) {
    out << "last fetch: " << (fetchTime ? LocalTimeText(*fetchTime) : std::string("none yet")) << '\n';
    out << "next fetch: ";
    // Tested first because a development build fetches whatever the stored time says.
    if (developmentBuild) {
        out << "at the next start (a development build fetches at every start)\n";
    } else if (!fetchTime) {
        out << "at the next start\n";
    } else {
        const int64_t lifetime = LocalRemoteConfigService::DEFAULT_CACHE_LIFETIME.count();
        const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
        // Compared as the game compares it, without adding to a stored time that may be damaged.
        const int64_t due = *fetchTime > std::numeric_limits<int64_t>::max() - lifetime
                                ? std::numeric_limits<int64_t>::max()
                                : *fetchTime + lifetime;
        // The bound is inclusive: with a lifetime of 100 and a clock at 1000, a fetch at 900 is
        // due, while one at 901 waits until 1001.
        if (*fetchTime <= now - lifetime) {
            out << "at the next start (the last is older than 12 hours)\n";
        } else {
            out << "at the first start from " << LocalTimeText(due) << " on; " << LocalRemoteConfigService::SERVER_FILE
                << " is not read before\n";
        }
    }
}

void PrintValues(const LocalRemoteConfigService::Values& values, std::ostream& out) {
    for (const auto& [key, value] : values) {
        out << "  " << key << " = " << LocalRemoteConfigService::Format(value) << '\n';
    }
}

}  // namespace

int PrintAnalytics(const fs::path& dataDir, int lastN, std::ostream& out) {
    if (!CheckDataFolder(dataDir, out)) return 1;
    const fs::path database = dataDir / "analytics.db";
    std::error_code ec;
    // The error_code overload reports a failed lookup through ec instead of throwing. Having no
    // database yet is a normal state, hence exit code 0.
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
        auto known = event.Parameters.begin();
        auto unknown = event.Unknown.begin();
        // Position counts places in the merged list. With known a and b and an unknown x at
        // position 1, the rounds print a, x, b. Unknown entries must come in ascending position;
        // once the known ones run out, the rest follow whatever their position, so the loop always
        // ends.
        for (std::size_t position = 0; known != event.Parameters.end() || unknown != event.Unknown.end(); ++position) {
            if (unknown != event.Unknown.end() && (unknown->Position == position || known == event.Parameters.end())) {
                out << ' ' << unknown->Parameter.Name << "=<unknown kind " << unknown->Kind << ": "
                    << FormatValue(unknown->Parameter) << '>';
                ++unknown;
            } else {
                out << ' ' << known->Name << '=' << FormatValue(*known);
                ++known;
            }
        }
        out << '\n';
    }
    return 0;
}

int PrintRemoteConfig(const fs::path& dataDir, std::ostream& out, bool developmentBuild) {
    if (!CheckDataFolder(dataDir, out)) return 1;
    std::string error;
    const std::optional<LocalRemoteConfigService::Stored> stored = LocalRemoteConfigService::ReadStored(dataDir, error);
    if (!stored) {
        out << "remote configuration cache in " << dataDir.string() << " cannot be read (" << error
            << "); the game uses the defaults\n";
    }
    // An empty map that outlives the reference below; with it each entry finds nothing and prints
    // its default.
    const LocalRemoteConfigService::Values none;
    const LocalRemoteConfigService::Values& active = stored ? stored->Active : none;

    out << "active remote values:\n";
    for (const Analytics::RemoteDefault& entry : Analytics::REMOTE_DEFAULTS) {
        const auto found = active.find(entry.Key);
        // The "(default)" mark tells where a value comes from: a stored value equal to the default
        // prints without it.
        const bool set = found != active.end();
        out << "  " << entry.Key << " = "
            << (set ? LocalRemoteConfigService::Format(found->second) : DefaultText(entry) + " (default)") << '\n';
    }
    LocalRemoteConfigService::Values others;
    for (const auto& item : active) {  // no structured binding: clang 14 cannot capture one
        const bool known = std::any_of(Analytics::REMOTE_DEFAULTS.begin(), Analytics::REMOTE_DEFAULTS.end(),
                                       [&](const auto& entry) { return entry.Key == item.first; });
        if (!known) others.emplace(item.first, item.second);
    }
    if (!others.empty()) {
        out << "active values the game does not read:\n";
        PrintValues(others, out);
    }
    // Without a fetch time there is no fetch to report, and equal sets would only repeat the
    // active list.
    if (stored && stored->FetchTime && stored->Fetched != stored->Active) {
        out << "fetched, active from the next start:\n";
        PrintValues(stored->Fetched, out);
    }
    PrintFetchTimes(stored ? stored->FetchTime : std::nullopt, developmentBuild, out);
    // An unreadable cache still gets the full listing of defaults, but the exit code reports the
    // failure.
    return stored ? 0 : 1;
}

}  // namespace Vorlund::App
