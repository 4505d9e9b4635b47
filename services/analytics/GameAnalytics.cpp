#include "services/analytics/GameAnalytics.h"

#include "services/analytics/IAnalyticsService.h"
#include "services/analytics/IRemoteConfigService.h"

namespace Vorlund::Analytics {

namespace {
// Placeholder services until the local ones land: dependencies never available.
class Unavailable final : public IAnalyticsService, public IRemoteConfigService {
public:
    DEPENDENCY_STATUS CheckAndFixDependencies() override { return DEPENDENCY_STATUS::UNAVAILABLE; }
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetUserId(std::string_view) override {}
    void LogEvent(std::string_view, std::span<const EventParameter>) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    std::optional<int64_t> GetLong(std::string_view) const override { return std::nullopt; }
    std::optional<double> GetDouble(std::string_view) const override { return std::nullopt; }
    void SetDefaults(std::span<const RemoteDefault>) override {}
    void SetDeveloperMode(bool) override {}
    std::shared_future<void> Fetch(std::optional<std::chrono::seconds>) override { return {}; }
    void Activate() override {}
};
}  // namespace

struct GameAnalytics::LocalServices {
    Unavailable services;
};

GameAnalytics& GameAnalytics::Instance() {
    static GameAnalytics* instance = [] {
        auto owned = std::make_unique<LocalServices>();
        auto& s = owned->services;
        return new GameAnalytics(s, s, false, "", std::move(owned));
    }();
    return *instance;
}
GameAnalytics& GameAnalytics::Install(IAnalyticsService&, IRemoteConfigService&, bool, std::string) {
    return Instance();
}
void GameAnalytics::Reset() {}
std::atomic<bool>& GameAnalytics::ReadyFlag() {
    static std::atomic<bool> ready{false};
    return ready;
}

GameAnalytics::GameAnalytics(IAnalyticsService& a, IRemoteConfigService& r, bool debug, std::string id,
                             std::unique_ptr<LocalServices> o)
    : isDebugBuild(debug), deviceUniqueIdentifier(std::move(id)), owned(std::move(o)), analytics(a),
      remoteConfig(r) {}
GameAnalytics::~GameAnalytics() = default;

bool GameAnalytics::WaitForStartUp(std::chrono::milliseconds) { return false; }
bool GameAnalytics::LogHowCaseStart(int32_t, START_CASE_TYPE, int32_t) { return false; }
bool GameAnalytics::LogCaseFinish(std::string_view, bool, int32_t) { return false; }
bool GameAnalytics::LogSelection() { return false; }
bool GameAnalytics::LogItemClick(std::string_view) { return false; }
bool GameAnalytics::LogFail() { return false; }
bool GameAnalytics::LogSuccessEvent(int32_t) { return false; }
bool GameAnalytics::LogMapOpen(PANEL_SOURCE) { return false; }
bool GameAnalytics::LogVideoFirstWatch() { return false; }
bool GameAnalytics::LogDailyBonus(int32_t) { return false; }
bool GameAnalytics::LogAchievement(int32_t, int32_t) { return false; }
bool GameAnalytics::LogQuiz(int32_t, QUIZ_STATE) { return false; }
bool GameAnalytics::LogTrace(std::string_view) { return false; }
bool GameAnalytics::LogTime(TIME_TYPE, int32_t) { return false; }
bool GameAnalytics::LogEconomy(MONEY_DIRECTION, MONEY_TYPE, int32_t) { return false; }
bool GameAnalytics::LogAdPlace(AD_PLACE, int32_t) { return false; }
void GameAnalytics::SetUPCoinBalance(int32_t) {}
void GameAnalytics::SetUPFinishedCaseNum(int32_t) {}
void GameAnalytics::SetUPCurrentCase(std::string_view) {}
void GameAnalytics::SetUPCaseTrace(std::string_view, int32_t) {}
void GameAnalytics::SetUPSpendSpin(int32_t) {}
void GameAnalytics::SetUPUseBet(bool) {}
void GameAnalytics::SetUPVideoCount(int32_t) {}
void GameAnalytics::SetUPUserLevel(int32_t) {}
void GameAnalytics::SetUPFailCount(int32_t) {}
void GameAnalytics::SetUPRetention(int32_t) {}
void GameAnalytics::SetUPIsFish(bool) {}
void GameAnalytics::SetUPVideoFirstTime(int32_t) {}
void GameAnalytics::InitializeAnalytics() {}
std::optional<std::shared_future<void>> GameAnalytics::InitAndFetchRemoteConfig() { return std::nullopt; }
void GameAnalytics::ActivateRemoteConfigValues() {}

}  // namespace Vorlund::Analytics
