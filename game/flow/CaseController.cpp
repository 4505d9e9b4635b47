#include "game/flow/CaseController.h"

#include <memory>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/visual/Screen.h"
#include "framework/log/StickLog.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "framework/types/VorProperty.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"
#include "game/profile/Util.h"
#include "services/ads/IronSourceAdManager.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::Brackwater {

namespace {

using Stick::Signals;

Analytics::GameAnalytics& Analytic() { return Analytics::GameAnalytics::Instance(); }
Ads::IronSourceAdManager& AdManager() { return Ads::IronSourceAdManager::Instance(); }

}  // namespace

TOLLYBROOK_COMPONENT(CaseController);

void CaseController::Bind(Engine::Binder& b) {
    b.Field("notifications", notifications);
    b.Method(GENERATE_SPIN, &CaseController::GenerateSpin);
}

// --- Lifecycle -------------------------------------------------------------------------------

void CaseController::Awake() {
    KeepScreenOn();
    InstallLogger();
    StartServices();
    InitTweens();
    Config::Init(this);
    // Before the profile is prepared: spins earned while closed start the regeneration by signal.
    ListenForSpinGeneration();
    PrepareProfile();
}

void CaseController::OnEnable() { UserProfile::startTime = LocalDateTime::Now(); }

void CaseController::Start() { OpenFirstWindow(); }

void CaseController::OnDisable() { SaveUsageTime(); }

void CaseController::OnDestroy() {
    StopListeningForRewards();
    StopListeningForSpinGeneration();
}

void CaseController::OnApplicationPause(bool paused) {
    AdManager().OnApplicationPause(paused);
    if (paused && notifications) notifications->ScheduleNotifications();
}

void CaseController::OnApplicationQuit() { Analytic().LogTrace(UserProfile::GetCaseTrace()); }

// --- Start-up --------------------------------------------------------------------------------

void CaseController::KeepScreenOn() { Engine::Screen::sleepTimeout = Engine::SleepTimeout::NEVER_SLEEP; }

void CaseController::InstallLogger() {
    Stick::StickLog::UseAsLogger();
#ifndef NDEBUG
    Stick::StickLog::logLevel = Stick::LogLevel::DEBUG;
#endif
}

void CaseController::StartServices() {
    // Created on first use, each starts its service.
    Analytic();
    AppsFlyerNS::AppsFlyerManager::Instance();
    AdManager().LoadInterstitialAd();
    ListenForRewards();
}

void CaseController::InitTweens() {
    GetWorld()->System<Engine::TweenSystem>().Init(false, true, Engine::TweenLogBehaviour::ErrorsOnly);
}

void CaseController::PrepareProfile() {
    if (UserProfile::IsFirstTime()) UserProfile::SetLastTimeCheckDailyBonus(LocalDateTime::Now().StoredSeconds());
    if (Config::IS_RESET_DATA) UserProfile::ResetAllData();
    for (const int32_t item : FREE_ITEMS) UserProfile::Purchase(FREE_ITEMS_CASE, item);
    if (Config::IS_FINISH_TUTORIAL) UserProfile::SetFinishTutorialOld(true);
    ApplyScreenScale();
    if (UserProfile::GetSpin() < Config::SLOT_SPINS_LIMIT) GenerateSpinsWhileClosed();
    UserProfile::UpdateMoney();
}

void CaseController::ApplyScreenScale() {
    const float ratio = static_cast<float>(Engine::Screen::Height()) / static_cast<float>(Engine::Screen::Width());
    Config::LOCAL_SCALE = Util::GetAdjustedLocalScale(ratio).x;
}

void CaseController::GenerateSpinsWhileClosed() {
    const int32_t added = Util::GetDifferentHours() * Config::SLOT_PINS_GENERATE;
    UserProfile::AddSpin(added, true);
    if (UserProfile::GetSpin() >= Config::SLOT_SPINS_LIMIT) return;
    // The stamp keeps its minute, so the next package comes on the same hourly tick.
    if (added > 0) Util::SaveTime(true);
    Signals::Get<StartGenerateSpinSignal>().Dispatch();
}

void CaseController::ListenForSpinGeneration() {
    Signals::Get<StartGenerateSpinSignal>().AddListener(this, &CaseController::StartGenerateSpin);
    Signals::Get<StopGenerateSpinSignal>().AddListener(this, &CaseController::StopGenerateSpin);
}

void CaseController::StopListeningForSpinGeneration() {
    Signals::Get<StartGenerateSpinSignal>().RemoveListener(this, &CaseController::StartGenerateSpin);
    Signals::Get<StopGenerateSpinSignal>().RemoveListener(this, &CaseController::StopGenerateSpin);
}

// --- First window ----------------------------------------------------------------------------

void CaseController::OpenFirstWindow() {
    if (Config::FIRST_SELECT && !startWindow) {
        Stick::Navigator::OpenWindow(Config::INTRO_GAME_CASE_TEMP, std::make_shared<Stick::VorProperty>());
        return;
    }
    const bool firstRun = UserProfile::IsFirstTime();
    Stick::Navigator::OpenWindow(startWindow.value_or(firstRun ? Config::INTRO_GAME_CASE : Config::HOME_CASE));
    if (firstRun) BookFirstRun();
    StartRoutine(ReportRetentionDay());
}

void CaseController::BookFirstRun() {
    UserProfile::SetFirstTime();
    Util::SaveFirstTime();
    Analytic().SetUPVideoFirstTime(0);
    UserProfile::SetIsFish(false);
}

Engine::Routine CaseController::ReportRetentionDay() {
    co_await Engine::Wait(RETENTION_REPORT_DELAY);
    Analytic().SetUPRetention(Util::GetRetentionDay());
}

// --- Spin generation -------------------------------------------------------------------------

void CaseController::StartGenerateSpin() {
    CancelInvoke(GENERATE_SPIN);
    const auto untilNextTick = static_cast<float>(Util::GetRemainTime(Util::LoadTime()));
    InvokeRepeating(GENERATE_SPIN, untilNextTick, SPIN_GENERATION_PERIOD);
}

void CaseController::StopGenerateSpin() { CancelInvoke(GENERATE_SPIN); }

void CaseController::GenerateSpin() {
    if (UserProfile::GetSpin() >= Config::SLOT_SPINS_LIMIT) return;
    UserProfile::AddSpin(Config::SLOT_PINS_GENERATE, true);
    Util::SaveTime(false);
}

// --- Rewarded videos -------------------------------------------------------------------------

void CaseController::ListenForRewards() {
    Ads::IronSourceAdManager& ads = AdManager();
    ads.OnRewardedMoney.AddListener(this, &CaseController::GiveVideoMoney);
    ads.OnRewardedGoInMap.AddListener(this, &CaseController::SendToMapCase);
    ads.OnRewardedForSuccess.AddListener(this, &CaseController::GiveSuccessVideoReward);
    ads.OnRewardedForCount.AddListener(this, &CaseController::CountRewardedVideo);
}

void CaseController::StopListeningForRewards() {
    Ads::IronSourceAdManager& ads = AdManager();
    ads.OnRewardedMoney.RemoveListener(this, &CaseController::GiveVideoMoney);
    ads.OnRewardedGoInMap.RemoveListener(this, &CaseController::SendToMapCase);
    ads.OnRewardedForSuccess.RemoveListener(this, &CaseController::GiveSuccessVideoReward);
    ads.OnRewardedForCount.RemoveListener(this, &CaseController::CountRewardedVideo);
}

void CaseController::GiveVideoMoney(const Ads::AdPlacement&) {
    UserProfile::AddMoney(Config::WATCH_VIDEO_REWARD);
    Analytic().LogEconomy(Analytics::MONEY_DIRECTION::EARN, Analytics::MONEY_TYPE::EARN_VIDEO,
                          Config::WATCH_VIDEO_REWARD);
}

void CaseController::SendToMapCase(const Ads::AdPlacement&) { Signals::Get<GoToMapCase>().Dispatch(); }

void CaseController::GiveSuccessVideoReward(const Ads::AdPlacement&) { Signals::Get<SuccessVideoReward>().Dispatch(); }

void CaseController::CountRewardedVideo(const Ads::AdPlacement&) {
    Analytic().SetUPVideoCount(UserProfile::IncrementVideoCount());
    if (!UserProfile::IsVideoFirstTime()) return;
    UserProfile::SetVideoFirstTime();
    Analytic().SetUPVideoFirstTime(UserProfile::GetUsingTime());
    Analytic().LogVideoFirstWatch();
    UserProfile::SetIsFish(true);
}

// --- Stop ------------------------------------------------------------------------------------

void CaseController::SaveUsageTime() {
    UserProfile::SaveUsingTime(UserProfile::GetUsingTime());
    // The saved total already holds the time up to now; counting on from the old start would add it twice.
    UserProfile::startTime = LocalDateTime::Now();
}

}  // namespace Vorlund::Brackwater
