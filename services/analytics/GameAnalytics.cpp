/*
 * Sends game events and user properties to an analytics service and prepares remote configuration
 * beside it. Constructing the object starts StartUp as background work, which checks dependencies,
 * switches analytics on, raises the ready flag and then fetches and activates the configuration.
 * The event methods go through Send and the property methods through SetProperty, and both drop
 * what they are given until the flag is up. One instance lives behind a file-local pointer, over
 * local services it owns or over services handed to Install.
 */
#include "services/analytics/GameAnalytics.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceId.h"
#include "framework/remote/RemoteDefaults.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/analytics/IRemoteConfigService.h"
#include "services/analytics/LocalAnalyticsService.h"
#include "services/analytics/LocalRemoteConfigService.h"

namespace Vorlund::Analytics {

namespace Log = Engine::Log;

namespace {

constexpr int32_t MAX_TRACE_ID = 7;

std::unique_ptr<GameAnalytics>& Current() {
    static std::unique_ptr<GameAnalytics> instance;
    return instance;
}

// Takes enums as well as integers. An enum goes out as its number, so renumbering one changes the
// meaning of data already sent.
template <typename E>
EventParameter Int(const char* name, E value) {
    return {name, static_cast<int64_t>(value)};
}

EventParameter Text(const char* name, std::string_view value) { return {name, std::string(value)}; }

// User properties are sent as text, so a flag needs a text form.
const char* Flag(bool value) { return value ? "1" : "0"; }

}  // namespace

// Bundles both local services so that one pointer owns them and they live as long as the wrapper
// using them.
struct GameAnalytics::LocalServices {
    LocalAnalyticsService analytics{Engine::DataFolder::File("analytics.db")};
    LocalRemoteConfigService remoteConfig{Engine::DataFolder::Path()};
};

GameAnalytics& GameAnalytics::Instance() {
    if (!Current()) {
        auto local = std::make_unique<LocalServices>();
        // Both references are taken before the bundle is moved into the constructor; they stay
        // valid because the move passes on only the pointer.
        IAnalyticsService& analytics = local->analytics;
        IRemoteConfigService& remoteConfig = local->remoteConfig;
        Current().reset(new GameAnalytics(analytics, remoteConfig, DEVELOPMENT_BUILD, Engine::DeviceId::Get(),
                                          std::move(local)));
    }
    return *Current();
}

GameAnalytics& GameAnalytics::Install(IAnalyticsService& analytics, IRemoteConfigService& remoteConfig,
                                      bool isDebugBuild, std::string deviceUniqueIdentifier) {
    // Waits for the old instance's start-up to end and lowers the flag, so the new one begins as
    // not ready.
    Reset();
    Current().reset(new GameAnalytics(analytics, remoteConfig, isDebugBuild, std::move(deviceUniqueIdentifier),
                                      nullptr));
    return *Current();
}

// The order matters: destroying the instance waits for StartUp, which may still raise the flag.
// Lowered first, it could end up raised with no instance behind it.
void GameAnalytics::Reset() {
    Current().reset();
    ReadyFlag() = false;
}

// Shared by the whole class rather than kept per instance, and atomic because StartUp writes it in
// the background while the game's calls read it.
std::atomic<bool>& GameAnalytics::ReadyFlag() {
    static std::atomic<bool> ready{false};
    return ready;
}

// StartUp may begin before this constructor returns, so each member it uses, fetch included, must
// be initialised before chain. The order of declaration in the class decides that, not the order
// of this list.
GameAnalytics::GameAnalytics(IAnalyticsService& analytics, IRemoteConfigService& remoteConfig, bool isDebugBuild,
                             std::string deviceUniqueIdentifier, std::unique_ptr<LocalServices> local)
    : isDebugBuild(isDebugBuild),
      deviceUniqueIdentifier(std::move(deviceUniqueIdentifier)),
      owned(std::move(local)),
      analytics(analytics),
      remoteConfig(remoteConfig),
      chain(Engine::BackgroundWork::Start([this] { StartUp(); })) {}

GameAnalytics::~GameAnalytics() {
    // StartUp writes fetch, so fetch may be read only after the chain has ended.
    Engine::BackgroundWork::Wait(chain);
    // The services may be the wrapper's own: a fetch still running must end before they go.
    if (fetch) Engine::BackgroundWork::Wait(*fetch);
}

// Runs as background work: the dependency check, then each step after the previous has returned.
void GameAnalytics::StartUp() {
    // Nothing may escape from the background work. If a step throws before the flag is raised, no
    // events go out in this run; if the remote configuration throws afterwards, events still do.
    try {
        if (analytics.CheckAndFixDependencies() == DEPENDENCY_STATUS::AVAILABLE) {
            InitializeAnalytics();
            // Raised only after collection is on and the user id is set, so no event goes out
            // without them. It must also come before the configuration steps, which do nothing
            // while it is down.
            ReadyFlag() = true;
        } else {
            ReadyFlag() = false;
            Log::Warning("analytics services are not available; no events are sent in this run");
        }
        // Reached on both branches; with analytics unavailable it gives no future, and the
        // destructor and WaitForStartUp then have no fetch to wait for.
        fetch = InitAndFetchRemoteConfig();
        ActivateRemoteConfigValues();
    } catch (const std::exception& error) {
        Log::Error("analytics start-up failed: {}", error.what());
    }
}

// The timeout is one budget for both waits: of 500 ms, a start-up that takes 200 leaves 300 for
// the fetch. False means that start-up ran out of time or did not make analytics ready; a fetch
// that is still running does not change the result.
bool GameAnalytics::WaitForStartUp(std::chrono::milliseconds timeout) {
    using std::chrono::steady_clock;
    const steady_clock::time_point start = steady_clock::now();
    if (!Engine::BackgroundWork::Wait(chain, timeout)) return false;
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - start);
    // The first wait can use slightly more than its limit, so 503 ms spent of 500 gives a wait of
    // 0 instead of -3.
    if (fetch) Engine::BackgroundWork::Wait(*fetch, std::max(timeout - spent, std::chrono::milliseconds(0)));
    return ReadyFlag();
}

void GameAnalytics::InitializeAnalytics() {
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.SetUserId(deviceUniqueIdentifier);
}

std::optional<std::shared_future<void>> GameAnalytics::InitAndFetchRemoteConfig() {
    if (!ReadyFlag()) return std::nullopt;
    remoteConfig.SetDefaults(REMOTE_DEFAULTS);
    // A debug build turns developer mode on before fetching and passes an explicit zero duration;
    // other builds pass none and leave the choice to the service.
    if (isDebugBuild) {
        remoteConfig.SetDeveloperMode(true);
        return remoteConfig.Fetch(std::chrono::seconds(0));
    }
    return remoteConfig.Fetch(std::nullopt);
}

void GameAnalytics::ActivateRemoteConfigValues() {
    if (ReadyFlag()) remoteConfig.Activate();
}

// True means the event was handed to the service, not that it was delivered. Events sent before
// start-up has finished are dropped, not queued. The span points into the caller's temporary list,
// which ends with the call, so a service that keeps parameters must copy them.
bool GameAnalytics::Send(std::string_view name, std::initializer_list<EventParameter> parameters) {
    if (!ReadyFlag()) return false;
    analytics.LogEvent(name, std::span<const EventParameter>(parameters.begin(), parameters.size()));
    return true;
}

// A property set too early is lost without a sign to the caller, so it has to be set again once
// start-up is done.
void GameAnalytics::SetProperty(std::string_view name, std::string_view value) {
    if (ReadyFlag()) analytics.SetUserProperty(name, value);
}

// --- Events ------------------------------------------------------------------------------

bool GameAnalytics::LogHowCaseStart(int32_t caseName, START_CASE_TYPE type, int32_t currentMoney) {
    return Send("case_start", {Int("case_name", caseName), Int("how", type), Int("current_money", currentMoney)});
}

// The result goes out as the integer 1 or 0, because a parameter holds an integer, a decimal or
// text, but no boolean.
bool GameAnalytics::LogCaseFinish(std::string_view caseName, bool isWin, int32_t currentMoney) {
    return Send("case_finish",
                {Text("case_name", caseName), Int("is_win", isWin ? 1 : 0), Int("current_money", currentMoney)});
}

bool GameAnalytics::LogSelection() { return Send("selection", {}); }

bool GameAnalytics::LogItemClick(std::string_view itemInfo) {
    return Send("item_click", {Text("item_info", itemInfo)});
}

bool GameAnalytics::LogFail() { return Send("fail", {}); }

bool GameAnalytics::LogSuccessEvent(int32_t time) { return Send("success", {Int("time", time)}); }

bool GameAnalytics::LogMapOpen(PANEL_SOURCE from) { return Send("map_open", {Int("from_panel", from)}); }

bool GameAnalytics::LogVideoFirstWatch() { return Send("video_fist_watch", {}); }

bool GameAnalytics::LogDailyBonus(int32_t currentDayNum) {
    return Send("daily_bonus", {Int("day_num", currentDayNum)});
}

bool GameAnalytics::LogAchievement(int32_t achievementId, int32_t currentMoney) {
    return Send("achievement", {Int("achievement_id", achievementId), Int("current_money", currentMoney)});
}

bool GameAnalytics::LogQuiz(int32_t quizId, QUIZ_STATE quizState) {
    return Send("quiz", {Int("quiz_id", quizId), Int("quiz_state", quizState)});
}

bool GameAnalytics::LogTrace(std::string_view trace) { return Send("trace_event", {Text("trace_way", trace)}); }

bool GameAnalytics::LogTime(TIME_TYPE type, int32_t seconds) {
    return Send("time", {Int("time_type", type), Int("time_amount", seconds)});
}

bool GameAnalytics::LogEconomy(MONEY_DIRECTION direction, MONEY_TYPE type, int32_t money) {
    // The amount carries no sign, as the direction is a parameter of its own. A zero or negative
    // amount sends nothing and returns false, the same answer as when analytics is not ready.
    if (money <= 0) return false;
    return Send("economy", {Int("money_direction", direction), Int("money_type", type), Int("money", money)});
}

bool GameAnalytics::LogAdPlace(AD_PLACE adPlace, int32_t caseNum) {
    return Send("ead_place", {Int("place", adPlace), Int("case_name", caseNum)});
}

// --- User properties ---------------------------------------------------------------------

void GameAnalytics::SetUPCoinBalance(int32_t coinBalance) { SetProperty("coin_balance", std::to_string(coinBalance)); }

void GameAnalytics::SetUPFinishedCaseNum(int32_t caseNum) {
    SetProperty("finished_case_num", std::to_string(caseNum));
}

void GameAnalytics::SetUPCurrentCase(std::string_view currentCase) { SetProperty("current_case", currentCase); }

// Each id has its own property: 0 writes "case_trace" and 3 writes "case_trace3", up to
// "case_trace7". An id outside that range, such as -1 or 8, is ignored without a log line.
void GameAnalytics::SetUPCaseTrace(std::string_view trace, int32_t traceId) {
    if (traceId < 0 || traceId > MAX_TRACE_ID) return;
    SetProperty(traceId == 0 ? std::string("case_trace") : "case_trace" + std::to_string(traceId), trace);
}

void GameAnalytics::SetUPSpendSpin(int32_t spentSpins) { SetProperty("spend_spin", std::to_string(spentSpins)); }

void GameAnalytics::SetUPUseBet(bool used) { SetProperty("bet_use", Flag(used)); }

void GameAnalytics::SetUPVideoCount(int32_t videoCount) { SetProperty("count_video", std::to_string(videoCount)); }

void GameAnalytics::SetUPUserLevel(int32_t level) { SetProperty("level", std::to_string(level)); }

void GameAnalytics::SetUPFailCount(int32_t failCount) { SetProperty("fail_count", std::to_string(failCount)); }

void GameAnalytics::SetUPRetention(int32_t day) { SetProperty("day", std::to_string(day)); }

void GameAnalytics::SetUPIsFish(bool isFish) { SetProperty("is_fish", Flag(isFish)); }

void GameAnalytics::SetUPVideoFirstTime(int32_t seconds) { SetProperty("time_video", std::to_string(seconds)); }

}  // namespace Vorlund::Analytics
