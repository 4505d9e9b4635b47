/*
 * Serves numeric configuration values from three layers: registered defaults, values fetched from
 * a server file in the folder, and the active set. A fetch runs as background work and changes
 * only the fetched set; Activate copies that set to the active one, which reads consult before the
 * defaults. Fetched and active values and the fetch time are saved to a cache file and loaded
 * again by the constructor. One mutex guards the values, and a second one puts the saves in order.
 */
#include "services/analytics/LocalRemoteConfigService.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWork.h"
#include "engine/platform/FileBackup.h"
#include "engine/platform/FileReader.h"
#include "engine/platform/SaveProblems.h"

namespace Vorlund::Analytics {

namespace fs = std::filesystem;
namespace Log = Engine::Log;
using nlohmann::json;

namespace {

// Uses the system clock because the result is saved and compared in later runs; a steady clock has
// no meaning across restarts.
int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// An object of numbers; anything else is the reason it is not.
std::optional<LocalRemoteConfigService::Values> ParseValues(const json& object, std::string& error) {
    if (!object.is_object()) {
        error = "expected an object of numbers, found " + std::string(object.type_name());
        return std::nullopt;
    }
    LocalRemoteConfigService::Values values;
    for (const auto& [key, value] : object.items()) {
        // The JSON library counts unsigned numbers as integers too. One above INT64_MAX would wrap
        // when read as int64_t, so 9223372036854775808 is kept as a double instead.
        const bool beyondInt64 = value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX;
        if (value.is_number_integer() && !beyondInt64) {
            values[key] = value.get<int64_t>();
        } else if (value.is_number()) {
            values[key] = value.get<double>();
        } else {
            // One bad entry rejects the whole object, so a half-read set never replaces a good
            // one. Booleans and null are refused here as well.
            error = "\"" + key + "\" is " + std::string(value.type_name()) + ", not a number";
            return std::nullopt;
        }
    }
    return values;
}

// Integers and doubles keep their kinds through the file: 7 is written as 7 and 7.0 as 7.0, which
// ParseValues tells apart again.
json ToJson(const LocalRemoteConfigService::Values& values) {
    json object = json::object();
    // No structured binding here: clang 14 (the web build's) cannot capture one in a lambda.
    for (const auto& entry : values) std::visit([&](auto number) { object[entry.first] = number; }, entry.second);
    return object;
}

using FILE_STATUS = Engine::FileReader::STATUS;

// The file's JSON; empty with the reason when it is missing, cannot be read (`status` tells
// which) or does not parse.
std::optional<json> ReadJson(const fs::path& file, std::string& error, FILE_STATUS& status) {
    Engine::FileReader::Result read = Engine::FileReader::Read(file);
    status = read.status;
    if (read.status != FILE_STATUS::READ) {
        error = read.status == FILE_STATUS::MISSING ? "no such file" : std::move(read.reason);
        return std::nullopt;
    }
    json parsed = json::parse(read.text, nullptr, false);
    if (parsed.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return parsed;
}

// A future that is ready at once, so callers of Fetch can wait in the same way when nothing was
// started.
std::shared_future<void> Finished() {
    std::promise<void> done;
    done.set_value();
    return done.get_future().share();
}

}  // namespace

// An empty folder means no cache and no fetches, only defaults. The member is reached through
// this-> because the parameter of the same name has been moved from.
LocalRemoteConfigService::LocalRemoteConfigService(fs::path folder) : folder(std::move(folder)) {
    if (this->folder.empty()) return;
    const fs::path file = this->folder / CACHE_FILE;
    std::string error;
    bool unreadable = false;
    // A missing cache also lands here, as an empty Stored, so the branches below deal only with a
    // file that exists but cannot be used.
    if (std::optional<Stored> read = ReadStored(this->folder, error, &unreadable)) {
        stored = std::move(*read);
    } else if (unreadable) {
        NotKept("cannot be read (" + error + ")");
    } else if (std::error_code moveError; const auto moved = Engine::FileBackup::MoveAside(file, moveError)) {
        Log::Error("remote configuration cache \"{}\" is damaged ({}); moved it to \"{}\" and started from the "
                   "defaults", file.string(), error, moved->string());
    } else {
        NotKept("is damaged (" + error + ") and cannot be moved aside (" + moveError.message() + ")");
    }
}

// Stops further saves but not reads or fetches. It runs either in the constructor, before the
// object is shared, or in Save under saveMutex, so keepCache needs no lock of its own.
void LocalRemoteConfigService::NotKept(const std::string& reason) {
    keepCache = false;
    const fs::path file = folder / CACHE_FILE;
    Engine::SaveProblems::Report(file, reason,
                                 fmt::format("remote configuration cache \"{}\" {}; the values last for this run only",
                                             file.string(), reason));
}

// The background fetch works on this object through its captured pointer, so the members must
// outlive it.
LocalRemoteConfigService::~LocalRemoteConfigService() { Engine::BackgroundWork::Wait(inFlight); }

// Fetched but not yet activated values are not consulted. The result is a copy, so it stays valid
// when another thread activates a new set.
std::optional<LocalRemoteConfigService::Value> LocalRemoteConfigService::Lookup(std::string_view key) const {
    std::lock_guard lock(mutex);
    if (auto found = stored.Active.find(key); found != stored.Active.end()) return found->second;
    if (auto found = defaults.find(key); found != defaults.end()) return found->second;
    return std::nullopt;
}

std::optional<int64_t> LocalRemoteConfigService::GetLong(std::string_view key) const {
    const std::optional<Value> value = Lookup(key);
    if (!value) return std::nullopt;
    if (const auto* integer = std::get_if<int64_t>(&*value)) return *integer;
    // An operator may well write 7.0; a fraction or a number beyond 64 bits is no integer.
    const double number = std::get<double>(*value);
    constexpr double LIMIT = 9223372036854775808.0;  // 2^63
    // The upper bound is exclusive because 2^63 is one more than INT64_MAX, while -2^63 itself
    // still fits. NaN differs from itself and so fails the first test.
    if (std::trunc(number) != number || number < -LIMIT || number >= LIMIT) return std::nullopt;
    return static_cast<int64_t>(number);
}

// Integers beyond 2^53 may be rounded: 9007199254740993 comes back as 9007199254740992.
std::optional<double> LocalRemoteConfigService::GetDouble(std::string_view key) const {
    const std::optional<Value> value = Lookup(key);
    if (!value) return std::nullopt;
    return std::visit([](auto number) { return static_cast<double>(number); }, *value);
}

// Replaces the earlier defaults as a whole; when a key occurs twice, the last entry wins.
void LocalRemoteConfigService::SetDefaults(std::span<const RemoteDefault> entries) {
    std::lock_guard lock(mutex);
    defaults.clear();
    for (const RemoteDefault& entry : entries) {
        if (entry.Kind == REMOTE_VALUE_KIND::INTEGER) {
            defaults[std::string(entry.Key)] = static_cast<int64_t>(entry.Value);
        } else {
            defaults[std::string(entry.Key)] = entry.Value;
        }
    }
}

void LocalRemoteConfigService::SetDeveloperMode(bool enabled) {
    std::lock_guard lock(mutex);
    developerMode = enabled;
}

bool LocalRemoteConfigService::DeveloperMode() const {
    std::lock_guard lock(mutex);
    return developerMode;
}

// The lock covers both the check and the start, so two callers cannot start two fetches; the
// second gets the future of the one still running.
std::shared_future<void> LocalRemoteConfigService::Fetch(std::optional<std::chrono::seconds> cacheLifetime) {
    std::lock_guard lock(mutex);
    if (inFlight.valid() && inFlight.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return inFlight;
    const int64_t lifetime = cacheLifetime.value_or(DEFAULT_CACHE_LIFETIME).count();
    // Compared without a subtraction from the stored time, which a damaged cache could overflow.
    if (folder.empty() || (stored.FetchTime && *stored.FetchTime > NowSeconds() - lifetime)) return Finished();
    inFlight = Engine::BackgroundWork::Start([this] { RunFetch(); });
    return inFlight;
}

// Reads and parses without holding the mutex, so lookups go on meanwhile. Each failure returns
// before FetchTime is touched, so a failed fetch does not count as fresh and the next Fetch may
// try again.
void LocalRemoteConfigService::RunFetch() {
    const fs::path server = folder / SERVER_FILE;
    std::string error;
    FILE_STATUS status = FILE_STATUS::MISSING;
    std::optional<Values> values;
    if (std::optional<json> parsed = ReadJson(server, error, status)) values = ParseValues(*parsed, error);
    if (status == FILE_STATUS::MISSING) {
        Log::Info("no remote configuration at \"{}\"; keeping the last fetched values", server.string());
        return;
    }
    if (status == FILE_STATUS::UNREADABLE) {
        Log::Error("remote configuration \"{}\" cannot be read ({}); keeping the last fetched values",
                   server.string(), error);
        return;
    }
    if (!values) {
        Log::Error("remote configuration \"{}\" is malformed ({}); keeping the last fetched values",
                   server.string(), error);
        return;
    }
    {
        // The block releases the mutex before Save, which locks it again itself.
        std::lock_guard lock(mutex);
        stored.Fetched = std::move(*values);
        stored.FetchTime = NowSeconds();
        if (developerMode) {
            Log::Info("remote configuration: fetched {} values from \"{}\"", stored.Fetched.size(), server.string());
        }
    }
    Save();
}

void LocalRemoteConfigService::Activate() {
    {
        std::lock_guard lock(mutex);
        // Nothing fetched yet (this install's first start): the active values stay.
        if (!stored.FetchTime || stored.Active == stored.Fetched) return;
        stored.Active = stored.Fetched;
    }
    Save();
}

void LocalRemoteConfigService::Save() {
    // Held from the snapshot to the end of the write, so an older snapshot cannot overwrite a
    // newer one. The order is saveMutex first, then mutex; the inner lock is released before the
    // disk is touched, so reads do not wait for it.
    std::lock_guard order(saveMutex);
    if (folder.empty() || !keepCache) return;
    json document;
    {
        std::lock_guard lock(mutex);
        document = {{"fetched", ToJson(stored.Fetched)}, {"active", ToJson(stored.Active)}};
        if (stored.FetchTime) document["fetchTime"] = *stored.FetchTime;
    }
    const fs::path file = folder / CACHE_FILE;
    if (std::string error; !Engine::AtomicFile::Write(file, document.dump(2) + "\n", error)) {
        NotKept("cannot be written (" + error + ")");
    }
}

// Returns nothing, with the reason in error, for a cache that exists but cannot be used. The
// unreadable flag, which may be null, separates a file that could not be read from one with bad
// content, since the constructor moves only the latter aside.
std::optional<LocalRemoteConfigService::Stored> LocalRemoteConfigService::ReadStored(const fs::path& folder,
                                                                                     std::string& error,
                                                                                     bool* unreadable) {
    FILE_STATUS status = FILE_STATUS::MISSING;
    std::optional<json> parsed = ReadJson(folder / CACHE_FILE, error, status);
    if (unreadable) *unreadable = status == FILE_STATUS::UNREADABLE;
    if (status == FILE_STATUS::MISSING) return Stored{};
    if (!parsed) return std::nullopt;
    if (!parsed->is_object()) {
        error = "expected an object";
        return std::nullopt;
    }
    Stored read;
    for (const auto& [name, values] : {std::pair{"fetched", &read.Fetched}, std::pair{"active", &read.Active}}) {
        const auto found = parsed->find(name);
        // An absent section stays empty and is no error.
        if (found == parsed->end()) continue;
        std::optional<Values> parsedValues = ParseValues(*found, error);
        if (!parsedValues) {
            error = std::string(name) + ": " + error;
            return std::nullopt;
        }
        *values = std::move(*parsedValues);
    }
    // Without a fetch time the cache counts as never fetched: Fetch does not take it as fresh, and
    // Activate leaves the active values alone.
    if (const auto time = parsed->find("fetchTime"); time != parsed->end()) {
        if (!time->is_number_integer()) {
            error = "fetchTime is not a whole number";
            return std::nullopt;
        }
        read.FetchTime = time->get<int64_t>();
    }
    return read;
}

// The text shows the kind of the value: the integer 7 gives "7", the double 7.0 gives "7.0".
std::string LocalRemoteConfigService::Format(const Value& value) {
    return std::visit([](auto number) { return json(number).dump(); }, value);
}

}  // namespace Vorlund::Analytics
