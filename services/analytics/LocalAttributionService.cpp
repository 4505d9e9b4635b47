#include "services/analytics/LocalAttributionService.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace Vorlund::AppsFlyerNS {

namespace Log = Engine::Log;
using nlohmann::json;

namespace {

// The record of earlier starts; a fresh one when there is none or it is damaged.
json ReadRecord(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return json::object();
    std::ifstream in(file);
    json record = json::parse(in, nullptr, false);
    if (record.is_object() && record.value("starts", json()).is_number_unsigned() &&
        record.value("firstStart", json()).is_number_integer()) {
        return record;
    }
    Log::Error("attribution record \"{}\" is damaged; starting a new one", file.string());
    return json::object();
}

}  // namespace

LocalAttributionService::LocalAttributionService(std::filesystem::path file) : file(std::move(file)) {}

std::string LocalAttributionService::KeyEnd(std::string_view devKey) {
    if (devKey.size() <= KEY_END_LENGTH) return {};
    return std::string(devKey.substr(devKey.size() - KEY_END_LENGTH));
}

void LocalAttributionService::SetDevKey(std::string_view devKey) { devKeyEnd = KeyEnd(devKey); }

void LocalAttributionService::SetAppId(std::string_view id) { appId = id; }

void LocalAttributionService::Start(std::string_view devKey, std::string_view callbackObject) {
    const int64_t now = Engine::Clock::Current().LocalSeconds();
    json record = ReadRecord(file);
    record["applicationId"] = appId;
    record["developerKeyEnd"] = KeyEnd(devKey);
    record["callbackObject"] = callbackObject;
    if (!record.contains("firstStart")) record["firstStart"] = now;
    record["lastStart"] = now;
    record["starts"] = record.value("starts", uint64_t{0}) + 1;

    if (std::string error; !Engine::AtomicFile::Write(file, record.dump(2) + "\n", error)) {
        Log::Error("cannot record the attribution start in \"{}\" ({})", file.string(), error);
    }
    Log::Info("install attribution started for {} (developer key ...{}, callbacks to {})", appId, KeyEnd(devKey),
              callbackObject);
}

}  // namespace Vorlund::AppsFlyerNS
