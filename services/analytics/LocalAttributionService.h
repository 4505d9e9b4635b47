#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "services/analytics/IAttributionService.h"

namespace Vorlund::AppsFlyerNS {

// The attribution platform of this machine: each start is recorded in <data>/attribution.json
// (application id, callback object, the install's first start, the last start, the count of starts),
// with no more of the developer key than its last characters.
class LocalAttributionService final : public IAttributionService {
public:
    static constexpr size_t KEY_END_LENGTH = 4;

    explicit LocalAttributionService(std::filesystem::path file);

    void SetDevKey(std::string_view devKey) override;
    void SetAppId(std::string_view appId) override;
    void Start(std::string_view devKey, std::string_view callbackObject) override;

    // The part of a developer key that may be shown or kept: its last characters, none of a short key.
    static std::string KeyEnd(std::string_view devKey);

private:
    nlohmann::json ReadRecord();
    // The record stays as it is for the rest of the run.
    void NotKept(const std::string& reason);

    const std::filesystem::path file;
    bool keep = true;
    nlohmann::json unkept = nlohmann::json::object();  // this run's record when the file is not kept
    std::string devKeyEnd;
    std::string appId;
};

}  // namespace Vorlund::AppsFlyerNS
