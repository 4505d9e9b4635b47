#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/BackgroundWork.h"
#include "framework/types/AnalyticsEnums.h"

namespace Vorlund::Analytics {

class IAnalyticsService;
class IRemoteConfigService;
struct EventParameter;

// The game's only road to the analytics and remote-configuration services. Silent until the
// start-up chain has found the services usable: before that every Log* answers false and every
// SetUP* does nothing; nothing is queued. Log*/SetUP* are called on the main thread.
class GameAnalytics {
public:
    // A development build fetches the remote configuration at every start, others once the last
    // fetch is older than the cache lifetime.
#ifdef NDEBUG
    static constexpr bool DEVELOPMENT_BUILD = false;
#else
    static constexpr bool DEVELOPMENT_BUILD = true;
#endif

    // The first call creates the wrapper over the local services of the data folder, which
    // starts the start-up chain as background work.
    static GameAnalytics& Instance();
    // Replaces the wrapper by one over these services (not owned; they must outlive it) and starts
    // its chain. The ready flag goes back to false first. For tests and other platforms.
    static GameAnalytics& Install(IAnalyticsService& analytics, IRemoteConfigService& remoteConfig,
                                  bool isDebugBuild, std::string deviceUniqueIdentifier);
    // Ends the current wrapper (waiting for its chain); the next Instance() makes a fresh one.
    static void Reset();
    // The readiness flag: written once by the start-up chain, read anywhere without a lock.
    static std::atomic<bool>& ReadyFlag();

    ~GameAnalytics();
    GameAnalytics(const GameAnalytics&) = delete;
    GameAnalytics& operator=(const GameAnalytics&) = delete;

    // Waits until the start-up chain has ended and the fetch it started has finished, at most
    // `timeout` (running queued background work meanwhile); answers whether the services are
    // ready. Lets a short run finish its start-up.
    bool WaitForStartUp(std::chrono::milliseconds timeout);
    // Activated remote values by key; this is what Config reads.
    IRemoteConfigService& RemoteConfig() { return remoteConfig; }

    // --- Events: true when handed to the service ----------------------------------------
    bool LogHowCaseStart(int32_t caseName, START_CASE_TYPE type, int32_t currentMoney);
    bool LogCaseFinish(std::string_view caseName, bool isWin, int32_t currentMoney);
    bool LogSelection();
    bool LogItemClick(std::string_view itemInfo);
    bool LogFail();
    bool LogSuccessEvent(int32_t time);
    bool LogMapOpen(PANEL_SOURCE from);
    bool LogVideoFirstWatch();
    bool LogDailyBonus(int32_t currentDayNum);
    bool LogAchievement(int32_t achievementId, int32_t currentMoney);
    bool LogQuiz(int32_t quizId, QUIZ_STATE quizState);
    bool LogTrace(std::string_view trace);
    bool LogTime(TIME_TYPE type, int32_t seconds);
    // Amounts of 0 or less are not sent.
    bool LogEconomy(MONEY_DIRECTION direction, MONEY_TYPE type, int32_t money);
    bool LogAdPlace(AD_PLACE adPlace, int32_t caseNum);

    // --- User properties (always texts) -------------------------------------------------
    void SetUPCoinBalance(int32_t coinBalance);
    void SetUPFinishedCaseNum(int32_t caseNum);
    void SetUPCurrentCase(std::string_view currentCase);
    // traceId 0 sets "case_trace", 1 to 7 "case_trace<id>"; other ids set nothing.
    void SetUPCaseTrace(std::string_view trace, int32_t traceId);
    void SetUPSpendSpin(int32_t spentSpins);
    void SetUPUseBet(bool used);
    void SetUPVideoCount(int32_t videoCount);
    void SetUPUserLevel(int32_t level);
    void SetUPFailCount(int32_t failCount);
    void SetUPRetention(int32_t day);
    void SetUPIsFish(bool isFish);
    void SetUPVideoFirstTime(int32_t seconds);

    // --- Start-up steps, run by the chain in this order ---------------------------------
    void InitializeAnalytics();
    // Registers the remote defaults and starts a fetch; none while not ready.
    std::optional<std::shared_future<void>> InitAndFetchRemoteConfig();
    void ActivateRemoteConfigValues();

    const bool isDebugBuild;
    const std::string deviceUniqueIdentifier;

private:
    struct LocalServices;

    GameAnalytics(IAnalyticsService& analytics, IRemoteConfigService& remoteConfig, bool isDebugBuild,
                  std::string deviceUniqueIdentifier, std::unique_ptr<LocalServices> owned);
    void StartUp();
    bool Send(std::string_view name, std::initializer_list<EventParameter> parameters);
    void SetProperty(std::string_view name, std::string_view value);

    std::unique_ptr<LocalServices> owned;  // the local services when the wrapper made them
    IAnalyticsService& analytics;
    IRemoteConfigService& remoteConfig;
    std::optional<std::shared_future<void>> fetch;  // set by the chain before it ends
    Engine::BackgroundWork::Task chain;
};

}  // namespace Vorlund::Analytics
