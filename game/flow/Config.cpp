/*
 * Holds the case graph and reward tables and works out the values that depend on them or on the
 * remote configuration. A switch request becomes a case id in two steps: GetTargetCase computes
 * it, then RetargetCase swaps it for another chapter's case where the table says so. The remote
 * getters share RemoteInt and RemoteFloat, which ask ReadyRemote for a source and fall back to the
 * built-in default. Init has to run before the slot tables are read, since they start out empty.
 */
#include "game/flow/Config.h"

#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "services/analytics/IRemoteConfigService.h"

namespace Vorlund::Brackwater {

namespace {

// Not owned: an installed object has to stay alive until another pointer, or null, replaces it
// here.
std::atomic<Analytics::IRemoteValues*> remoteValues{nullptr};

std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(SPACE);
    // Blank or empty text has no first character to keep; without this return, substr would be
    // given npos as its start and throw.
    if (first == std::string_view::npos) return {};
    // Both ends are inclusive, hence the + 1: in " C1 " the first is 1 and the last 2, giving a
    // length of 2. The result is a view into the caller's text and must not outlive it.
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

// The remote service while analytics is ready, else none.
const Analytics::IRemoteValues* ReadyRemote() {
    // The flag is tested before either source, so even an installed one is not asked until
    // analytics is ready.
    if (!Config::AnalyticsAppIsReady.load()) return nullptr;
    if (const auto* installed = remoteValues.load()) return installed;
    return &Analytics::GameAnalytics::Instance().RemoteConfig();
}

int32_t RemoteInt(const Analytics::RemoteDefault& entry) {
    const auto fallback = static_cast<int32_t>(entry.Value);
    const auto* remote = ReadyRemote();
    const std::optional<int64_t> value = remote ? remote->GetLong(entry.Key) : std::nullopt;
    if (!value) return fallback;
    // Checked while still 64 bits wide, because the cast below would turn an oversized number into
    // an unrelated one: 4294967297 would become 1.
    if (*value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max()) {
        Engine::Log::Warning("remote value {} = {} does not fit 32 bits; using {}", entry.Key, *value, fallback);
        return fallback;
    }
    return static_cast<int32_t>(*value);
}

float RemoteFloat(const Analytics::RemoteDefault& entry) {
    const auto fallback = static_cast<float>(entry.Value);
    const auto* remote = ReadyRemote();
    const std::optional<double> value = remote ? remote->GetDouble(entry.Key) : std::nullopt;
    if (!value) return fallback;
    // Both tests are needed: NaN compares false with everything and would pass the range test
    // alone, while a finite double such as 1e39 is beyond what a float can hold.
    if (!std::isfinite(*value) || std::fabs(*value) > std::numeric_limits<float>::max()) {
        Engine::Log::Warning("remote value {} = {} is not a usable number; using {}", entry.Key, *value, fallback);
        return fallback;
    }
    return static_cast<float>(*value);
}

}  // namespace

const Config::CountTable Config::SUCCESS_REWARD{
    {"0.2.0.0.1.2.1.0", 9300},
    {"0.2.0.0.1.2.4.2.3", 14600},
    {"0.2.0.0.3.2.0.0.0.3.0.0.0.0.3.3", 16500},
};

// Keys are full computed ids, case plus item, as GetTargetCase builds them. A target may lie
// inside a chapter: "C41.2" opens "C22.0", whose item 1 computes to "C22.0.1" and so opens "C24".
const Config::TextTable Config::RETARGET_CASES{
    {"C0.1", "C1"},
    {"C0.2", "C6"},
    {"C0.3", "C35"},
    {"C1.0.0", "C37"},
    {"C1.0.0.2", "C2"},
    {"C2.1", "C3"},
    {"C2.2", "C4"},
    {"C2.3.0", "C7"},
    {"C21.0", "C36"},
    {"C6.0.0.1", "C7"},
    {"C6.0.0.2", "C21"},
    {"C7.1", "C8"},
    {"C7.2", "C9"},
    {"C7.3", "C38"},
    {"C9.1", "C38"},
    {"C9.2", "C10"},
    {"C9.3", "C11"},
    {"C11.0.0.1", "C12"},
    {"C11.0.0.2", "C13"},
    {"C11.0.0.3.0", "C16"},
    {"C14.1", "C15"},
    {"C14.2", "C16"},
    {"C16.1", "C17"},
    {"C16.2", "C18"},
    {"C16.4", "C22"},
    {"C16.5", "C38"},
    {"C22.0.1", "C24"},
    {"C22.0.2", "C25"},
    {"C25.0.1", "C39"},
    {"C25.0.2", "C28"},
    {"C28.0.0.0.0.1", "C43"},
    {"C28.1", "C43"},
    {"C28.2", "C41"},
    {"C28.3", "C40.0.0.0"},
    {"C31.1", "C32"},
    {"C31.2", "C33"},
    {"C31.3", "C34"},
    {"C36.1", "C0"},
    {"C36.2", "C7"},
    {"C37.1", "C21"},
    {"C37.2", "C2"},
    {"C39.0.1", "C26"},
    {"C39.0.2", "C27"},
    {"C39.0.3", "C40"},
    {"C38.2.0", "C16"},
    {"C38.1.0", "C1.0"},
    {"C39.1", "C46"},
    {"C39.2", "C44"},
    {"C40.0.0.0.1", "C42"},
    {"C40.0.0.0.2", "C41"},
    {"C41.1", "C52"},
    {"C41.2", "C22.0"},
    {"C43.1", "C46"},
    {"C43.2", "C44"},
    {"C44.1", "C46"},
    {"C44.2", "C45"},
    {"C44.3", "C49"},
    {"C45.1", "C47"},
    {"C45.2", "C50"},
    {"C45.3", "C28"},
    {"C46.1", "C49"},
    {"C46.2", "C47"},
    {"C46.3", "C44"},
    {"C47.1", "C28"},
    {"C47.2", "C50"},
    {"C47.3", "C45"},
    {"C47.4", "C48"},
    {"C48.1", "C45"},
    {"C48.2", "C44"},
    {"C48.3", "C46"},
    {"C48.4", "C51"},
    {"C51.1", "C29"},
    {"C51.2", "C30"},
    {"C51.3", "C31"},
};

void Config::Init(Engine::Component* controller) {
    InitSlot();
    routineRunner = controller;
}

// Each assignment replaces a whole map, so changes made to its entries since the last call are
// lost.
void Config::InitSlot() {
    SLOT_MONEY_PARAMS = {{"1_0", 2000}, {"2_0", 4000}, {"3_0", 20000}, {"1_1", 5000}, {"2_1", 10000}, {"3_1", 60000}};
    SLOT_PIN_PARAMS = {{"3_2", 10}};
    SLOT_CHEST_PARAMS = {{"3_3", 1}};
}

// The two slot requests ignore the request's case id and item; other types append the item to the
// case, so "C16" with item 3 gives "C16.3".
std::string Config::GetTargetCase(const Stick::CaseData& request) {
    switch (request.GetCaseType()) {
        case Stick::CASE_TYPE::SLOT_FORWARD:
            return previousCase;
        case Stick::CASE_TYPE::SLOT_BACKWORD:
            return GetSlotCase();
        default:
            // Blanks around the id are cut before joining; left in, they would end up inside the
            // result, where RetargetCase's own trim cannot reach them.
            return std::string(Trim(request.GetCaseId())) + CASE_DEVIDER + std::to_string(request.GetItemId());
    }
}

// A single lookup, not a chain: the case found is not looked up again. Blanks are ignored for the
// search only, so a target without an entry comes back exactly as given.
std::string Config::RetargetCase(std::string_view target) {
    const auto found = RETARGET_CASES.find(Trim(target));
    return found != RETARGET_CASES.end() ? found->second : std::string(target);
}

// Matches the id exactly, without trimming: "0.2.0.0.1.2.1.0" earns 9300, and an id not listed,
// such as "C1", earns 10000.
int32_t Config::GetSuccessReward(std::string_view caseId) {
    const auto found = SUCCESS_REWARD.find(caseId);
    return found != SUCCESS_REWARD.end() ? found->second : DEFAULT_SUCCESS_REWARD;
}

// No id gives an empty name, so the caller gets a usable string either way.
std::string Config::getCaseName(std::optional<std::string_view> caseId) {
    return caseId ? std::string(*caseId) : std::string();
}

// Built on the first call and kept. The values point at the Config members themselves, so no text
// is copied. A new caption constant has to be listed here too, or FindCaption will not know its
// name.
const Config::CaptionTable& Config::FailCaptions() {
    static const CaptionTable captions{
        {"CASE1_CAPTION", &CASE1_CAPTION},
        {"CASE3_CAPTION", &CASE3_CAPTION},
        {"CASE4_CAPTION", &CASE4_CAPTION},
        {"CASE5_CAPTION", &CASE5_CAPTION},
        {"CASE8_UP_CAPTION", &CASE8_UP_CAPTION},
        {"CASE8_DOWN_CAPTION", &CASE8_DOWN_CAPTION},
        {"CASE10_CAPTION", &CASE10_CAPTION},
        {"CASE12_CAPTION", &CASE12_CAPTION},
        {"CASE13_CAPTION", &CASE13_CAPTION},
        {"CASE15_CAPTION", &CASE15_CAPTION},
        {"CASE17_CAPTION", &CASE17_CAPTION},
        {"CASE18_CAPTION", &CASE18_CAPTION},
        {"CASE21_CAPTION", &CASE21_CAPTION},
        {"CASE24_CAPTION", &CASE24_CAPTION},
        {"CASE25_SHARK_CAPTION", &CASE25_SHARK_CAPTION},
        {"CASE26_CAPTION", &CASE26_CAPTION},
        {"CASE27_CAPTION", &CASE27_CAPTION},
        {"CASE29_CAPTION", &CASE29_CAPTION},
        {"CASE30_CAPTION", &CASE30_CAPTION},
        {"CASE32_CAPTION", &CASE32_CAPTION},
        {"CASE33_CAPTION", &CASE33_CAPTION},
        {"CASE34_CAPTION", &CASE34_CAPTION},
        {"CASE35_CAPTION", &CASE35_CAPTION},
        {"CAPTION_C42", &CAPTION_C42},
        {"CAPTION_C49", &CAPTION_C49},
        {"CAPTION_C50", &CAPTION_C50},
        {"CAPTION_C52", &CAPTION_C52},
        {"CAPTION_POLICE_QUIZ", &CAPTION_POLICE_QUIZ},
        {"CAPTION_Q3", &CAPTION_Q3},
        {"CAPTION_Q4", &CAPTION_Q4},
        {"CAPTION_Q6", &CAPTION_Q6},
    };
    return captions;
}

// The pointer leads to a static member, so the caller may keep it but must not delete it.
const std::string* Config::FindCaption(std::string_view name) {
    const auto found = FailCaptions().find(name);
    return found != FailCaptions().end() ? found->second : nullptr;
}

// Takes effect with the next read, as the getters below keep no copy of a value.
void Config::SetRemoteValues(Analytics::IRemoteValues* remote) { remoteValues.store(remote); }

// Each call reads anew, so the result can move from the default to the remote value between two
// calls; a calculation that needs one consistent number should keep it in a local.
int32_t Config::InterstitialRate() { return RemoteInt(Analytics::REMOTE_INTERSTITIAL_RATE); }
int32_t Config::RetryCost() { return RemoteInt(Analytics::REMOTE_RETRY_COST); }
int32_t Config::ItemBasePrice() { return RemoteInt(Analytics::REMOTE_ITEM_BASE_PRICE); }
float Config::ItemPriceCoefficient() { return RemoteFloat(Analytics::REMOTE_ITEM_PRICE_COEFFICIENT); }
int32_t Config::MapBasePrice() { return RemoteInt(Analytics::REMOTE_MAP_BASE_PRICE); }
float Config::MapPriceCoefficient() { return RemoteFloat(Analytics::REMOTE_MAP_PRICE_COEFFICIENT); }
int32_t Config::FailNumToShowInterAds() { return RemoteInt(Analytics::REMOTE_FAIL_NUM_TO_SHOW_INTER_ADS); }

}  // namespace Vorlund::Brackwater
