/*
 * Keeps a small JSON record of the application's starts, updated by each call of Start. The
 * application id must be set before Start, which writes it to the record and the log. While the
 * file is usable, Start reads it, updates it and writes it back. After the first failure to read,
 * move or write it, keep turns false for good and the count goes on in unkept.
 */
#include "services/analytics/LocalAttributionService.h"

#include <optional>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileBackup.h"
#include "engine/platform/FileReader.h"
#include "engine/platform/SaveProblems.h"

namespace Vorlund::AppsFlyerNS {

namespace Log = Engine::Log;
using nlohmann::json;

namespace {

// The object test comes first because value() throws on anything else. A count of -1 or 3.0 is
// rejected, as is a record lacking either field.
bool IsRecord(const json& record) {
    return record.is_object() && record.value("starts", json()).is_number_unsigned() &&
           record.value("firstStart", json()).is_number_integer();
}

}  // namespace

// The record of earlier starts: a fresh one when there is none, or when it is damaged (which is
// moved aside first). One that cannot be read is left as it is and this run counts in memory.
json LocalAttributionService::ReadRecord() {
    const Engine::FileReader::Result read = Engine::FileReader::Read(file);
    if (read.status == Engine::FileReader::STATUS::MISSING) return json::object();
    if (read.status == Engine::FileReader::STATUS::UNREADABLE) {
        NotKept("cannot be read (" + read.reason + ")");
        return json::object();
    }
    // With exceptions off, text that does not parse gives a discarded value, which IsRecord
    // rejects like any other damage.
    json record = json::parse(read.text, nullptr, false);
    if (IsRecord(record)) return record;
    std::error_code error;
    if (const std::optional<std::filesystem::path> moved = Engine::FileBackup::MoveAside(file, error)) {
        Log::Error("attribution record \"{}\" is damaged; moved it to \"{}\" and started a new one", file.string(),
                   moved->string());
    } else {
        NotKept("is damaged and cannot be moved aside (" + error.message() + ")");
    }
    return json::object();
}

void LocalAttributionService::NotKept(const std::string& reason) {
    keep = false;
    Engine::SaveProblems::Report(file, reason,
                                 fmt::format("attribution record \"{}\" {}; the starts of this run are not kept",
                                             file.string(), reason));
}

LocalAttributionService::LocalAttributionService(std::filesystem::path file) : file(std::move(file)) {}

// A key of 4 characters or fewer gives an empty text, as its end would be the whole key;
// "abcdefgh1234" gives "1234".
std::string LocalAttributionService::KeyEnd(std::string_view devKey) {
    if (devKey.size() <= KEY_END_LENGTH) return {};
    return std::string(devKey.substr(devKey.size() - KEY_END_LENGTH));
}

void LocalAttributionService::SetDevKey(std::string_view devKey) { devKeyEnd = KeyEnd(devKey); }

void LocalAttributionService::SetAppId(std::string_view id) { appId = id; }

void LocalAttributionService::Start(std::string_view devKey, std::string_view callbackObject) {
    const int64_t now = Engine::Clock::Current().LocalSeconds();
    json record = keep ? ReadRecord() : unkept;
    record["applicationId"] = appId;
    record["developerKeyEnd"] = KeyEnd(devKey);
    record["callbackObject"] = callbackObject;
    if (!record.contains("firstStart")) record["firstStart"] = now;
    record["lastStart"] = now;
    record["starts"] = record.value("starts", uint64_t{0}) + 1;

    if (std::string error; keep && !Engine::AtomicFile::Write(file, record.dump(2) + "\n", error)) {
        NotKept("cannot be written (" + error + ")");
    }
    // ReadRecord or the write may just have cleared keep. If writing the eighth start fails,
    // unkept holds 8 and the next Start counts 9.
    if (!keep) unkept = record;
    Log::Info("install attribution started for {} (developer key ...{}, callbacks to {})", appId, KeyEnd(devKey),
              callbackObject);
}

}  // namespace Vorlund::AppsFlyerNS
