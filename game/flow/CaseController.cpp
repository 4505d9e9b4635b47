/*
 * Awake hooks the handlers to signals and ad events and then prepares the profile; Start opens the
 * first window. From then on control arrives as listener calls: a handler updates the profile,
 * then switches windows through the navigator or sends a further signal. Full switches close the
 * current window, while the slot and the map lie over a hidden one that comes back afterwards. The
 * handlers share lastSelectionCase, which feeds the restart, the map and the fail count, and the
 * usage clock in UserProfile. The reported fail text is split, booked, shown and logged in one
 * pass.
 */
#include "game/flow/CaseController.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/visual/Screen.h"
#include "framework/log/StickLog.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "framework/types/MapProperty.h"
#include "framework/types/VorProperty.h"
#include "game/choices/FailPanel.h"
#include "game/economy/AchievementPanel.h"
#include "game/economy/SlotRandom.h"
#include "game/flow/Case.h"
#include "game/choices/ItemOutcomes.h"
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

// Every field between separators, empty ones included.
std::vector<std::string> SplitFailInfo(std::string_view text) {
    // Never returns an empty list: text without a separator comes back as one field, and empty
    // text as one empty field. With '_' between fields, "a__1" gives "a", "" and "1", so a blank
    // field does not shift the ones after it.
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(Config::DEVIDER, from);
        parts.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        // Steps over the one-character separator. After a trailing separator this equals the
        // text's size, which substr still accepts, so the last field comes out empty.
        from = at + 1;
    }
}

// The reward field of a fail-info text; a field that is no number gives a level script's
// reward, so the panel still shows and the retry still pays.
int32_t ParseReward(std::string_view field) {
    int32_t reward = 0;
    // Two tests are needed because from_chars stops at the first character that does not fit and
    // still reports success. "12" gives 12, while "12a" succeeds but ends early and falls through.
    // An empty field or a number too large for int32_t sets the error. A leading minus is
    // accepted, so "-5" returns -5.
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), reward);
    if (error == std::errc() && end == field.data() + field.size()) return reward;
    Engine::Log::Warning("fail reward '{}' is no number; {} is given", field, Case::LEVEL_FAIL_REWARD);
    return Case::LEVEL_FAIL_REWARD;
}

}  // namespace

TOLLYBROOK_COMPONENT(CaseController);

void CaseController::Bind(Engine::Binder& b) {
    b.Field("failPanelObj", failPanelObj);
    b.Field("successPanelObj", successPanelObj);
    b.Field("achievementPanelObj", achievementPanelObj);
    b.Field("aPanel", aPanel);
    b.Field("coinPanel", coinPanel);
    b.Field("notificationConsole", notificationConsole);
    // InvokeRepeating and CancelInvoke find the method by this string, so binding and calls must
    // share the constant.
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
    ListenForSignals();
    PrepareProfile();
    SlotRandom::Init();
}

void CaseController::OnEnable() { UserProfile::startTime = LocalDateTime::Now(); }

void CaseController::Start() { OpenFirstWindow(); }

void CaseController::OnDisable() { SaveUsageTime(); }

// The ad manager is a singleton and the signals are reached through a global lookup, so neither
// goes away with this component. A listener left behind would be called on a destroyed object.
void CaseController::OnDestroy() {
    StopListeningForRewards();
    StopListeningForSignals();
    SlotRandom::Clean();
}

// The ad manager hears of both leaving and returning. Notifications are scheduled only on the way
// out, and missed spins are paid only on the way back.
void CaseController::OnApplicationPause(bool paused) {
    AdManager().OnApplicationPause(paused);
    if (paused && notificationConsole) notificationConsole->ScheduleNotifications();
    // Game time stood still in the background; the wall clock did not.
    if (!paused && UserProfile::GetSpin() < Config::SLOT_SPINS_LIMIT) GenerateSpinsWhileClosed();
}

void CaseController::OnApplicationQuit() { Analytic().LogTrace(UserProfile::GetCaseTrace()); }

// --- Start-up --------------------------------------------------------------------------------

void CaseController::KeepScreenOn() { Engine::Screen::sleepTimeout = Engine::SleepTimeout::NEVER_SLEEP; }

void CaseController::InstallLogger() {
    Stick::StickLog::UseAsLogger();
#ifndef NDEBUG
    // Builds with NDEBUG skip this and keep the logger's own level.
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
    // BookFirstRun marks the first run only after the first window has been opened, so the
    // question still gets its first-run answer here.
    if (UserProfile::IsFirstTime()) UserProfile::SetLastTimeCheckDailyBonus(LocalDateTime::Now().StoredSeconds());
    if (Config::IS_RESET_DATA) UserProfile::ResetAllData();
    // Comes after the reset so that a wiped profile owns the free items again. It runs at every
    // start, so Purchase is also called for items already owned.
    for (const int32_t item : FREE_ITEMS) UserProfile::Purchase(FREE_ITEMS_CASE, item);
    if (Config::IS_FINISH_TUTORIAL) UserProfile::SetFinishTutorialOld(true);
    ApplyScreenScale();
    if (UserProfile::GetSpin() < Config::SLOT_SPINS_LIMIT) GenerateSpinsWhileClosed();
    UserProfile::UpdateMoney();
}

void CaseController::ApplyScreenScale() {
    // Both sides are cast before dividing, since whole-number division would lose the fraction:
    // 1920 by 1080 must give about 1.78, not 1.
    const float ratio = static_cast<float>(Engine::Screen::Height()) / static_cast<float>(Engine::Screen::Width());
    Config::LOCAL_SCALE = Util::GetAdjustedLocalScale(ratio).x;
}

void CaseController::GenerateSpinsWhileClosed() {
    // The hours are read before the stamp is renewed below. Three hours away pay three packages.
    // With no full hour, added is 0 and the stamp stays as it was, so the hour already begun still
    // counts towards the next package.
    const int32_t added = Util::GetDifferentHours() * Config::SLOT_PINS_GENERATE;
    UserProfile::AddSpin(added, true);
    // Asked again because the spins just added may have filled the bar; then neither the stamp nor
    // the repeating call is renewed.
    if (UserProfile::GetSpin() >= Config::SLOT_SPINS_LIMIT) return;
    // The stamp keeps its minute, so the next package comes on the same hourly tick.
    if (added > 0) Util::SaveTime(true);
    // Reaches StartGenerateSpin on this same object. It cancels the earlier repeat first, so
    // coming back from the background several times does not stack calls.
    Signals::Get<StartGenerateSpinSignal>().Dispatch();
}

// Each line here has its counterpart in StopListeningForSignals; a new signal needs both. Handlers
// must take the signal's arguments even when they ignore them, as OpenSlot and ShowSuccess do.
void CaseController::ListenForSignals() {
    Signals::Get<SwitchCaseSignal>().AddListener(this, &CaseController::SwitchCase);
    // The namespace is spelled out because the handler has the same name as the signal. Inside a
    // member function the bare name would find the method and not the signal type.
    Signals::Get<Brackwater::GoToTheCase>().AddListener(this, &CaseController::GoToTheCase);
    Signals::Get<Brackwater::UpdateSelectionCase>().AddListener(this, &CaseController::UpdateSelectionCase);
    Signals::Get<Brackwater::GetTheCaseFromMap>().AddListener(this, &CaseController::GetTheCaseFromMap);
    Signals::Get<HomeSignal>().AddListener(this, &CaseController::GoHome);
    Signals::Get<TryAgainSignal>().AddListener(this, &CaseController::TryAgain);
    Signals::Get<RetryFromStartSignal>().AddListener(this, &CaseController::RetryFromStart);
    Signals::Get<ShowFailSignal>().AddListener(this, &CaseController::ShowFail);
    Signals::Get<HideSuccessFailSignal>().AddListener(this, &CaseController::HideResultPanels);
    Signals::Get<LeaveSlotSignal>().AddListener(this, &CaseController::LeaveSlot);
    Signals::Get<FinishRotating>().AddListener(this, &CaseController::BookSlotResult);
    Signals::Get<FirstCaseSignal>().AddListener(this, &CaseController::OpenFirstCase);
    Signals::Get<ShowCoinSignal>().AddListener(this, &CaseController::ShowCoin);
    Signals::Get<HideCoinSignal>().AddListener(this, &CaseController::HideCoin);
    Signals::Get<Brackwater::OpenSlotCase>().AddListener(this, &CaseController::OpenSlot);
    Signals::Get<OpenSlotCaseWithProperty>().AddListener(this, &CaseController::OpenSlotWithProperty);
    Signals::Get<CloseSlotCase>().AddListener(this, &CaseController::CloseSlot);
    Signals::Get<CloseSlotForTutorial>().AddListener(this, &CaseController::CloseSlot);
    Signals::Get<ShowAchievementEvent>().AddListener(this, &CaseController::ShowAchievement);
    Signals::Get<StartGenerateSpinSignal>().AddListener(this, &CaseController::StartGenerateSpin);
    Signals::Get<StopGenerateSpinSignal>().AddListener(this, &CaseController::StopGenerateSpin);
    Signals::Get<Brackwater::OpenMap>().AddListener(this, &CaseController::OpenMap);
    Signals::Get<Brackwater::OpenMapForIntro>().AddListener(this, &CaseController::OpenMapForIntro);
    Signals::Get<Brackwater::CloseMap>().AddListener(this, &CaseController::BackToCurrentWindow);
    Signals::Get<ShowSuccessSignal>().AddListener(this, &CaseController::ShowSuccess);
}

void CaseController::StopListeningForSignals() {
    Signals::Get<SwitchCaseSignal>().RemoveListener(this, &CaseController::SwitchCase);
    Signals::Get<Brackwater::GoToTheCase>().RemoveListener(this, &CaseController::GoToTheCase);
    Signals::Get<Brackwater::UpdateSelectionCase>().RemoveListener(this, &CaseController::UpdateSelectionCase);
    Signals::Get<Brackwater::GetTheCaseFromMap>().RemoveListener(this, &CaseController::GetTheCaseFromMap);
    Signals::Get<HomeSignal>().RemoveListener(this, &CaseController::GoHome);
    Signals::Get<TryAgainSignal>().RemoveListener(this, &CaseController::TryAgain);
    Signals::Get<RetryFromStartSignal>().RemoveListener(this, &CaseController::RetryFromStart);
    Signals::Get<ShowFailSignal>().RemoveListener(this, &CaseController::ShowFail);
    Signals::Get<HideSuccessFailSignal>().RemoveListener(this, &CaseController::HideResultPanels);
    Signals::Get<LeaveSlotSignal>().RemoveListener(this, &CaseController::LeaveSlot);
    Signals::Get<FinishRotating>().RemoveListener(this, &CaseController::BookSlotResult);
    Signals::Get<FirstCaseSignal>().RemoveListener(this, &CaseController::OpenFirstCase);
    Signals::Get<ShowCoinSignal>().RemoveListener(this, &CaseController::ShowCoin);
    Signals::Get<HideCoinSignal>().RemoveListener(this, &CaseController::HideCoin);
    Signals::Get<Brackwater::OpenSlotCase>().RemoveListener(this, &CaseController::OpenSlot);
    Signals::Get<OpenSlotCaseWithProperty>().RemoveListener(this, &CaseController::OpenSlotWithProperty);
    Signals::Get<CloseSlotCase>().RemoveListener(this, &CaseController::CloseSlot);
    Signals::Get<CloseSlotForTutorial>().RemoveListener(this, &CaseController::CloseSlot);
    Signals::Get<ShowAchievementEvent>().RemoveListener(this, &CaseController::ShowAchievement);
    Signals::Get<StartGenerateSpinSignal>().RemoveListener(this, &CaseController::StartGenerateSpin);
    Signals::Get<StopGenerateSpinSignal>().RemoveListener(this, &CaseController::StopGenerateSpin);
    Signals::Get<Brackwater::OpenMap>().RemoveListener(this, &CaseController::OpenMap);
    Signals::Get<Brackwater::OpenMapForIntro>().RemoveListener(this, &CaseController::OpenMapForIntro);
    Signals::Get<Brackwater::CloseMap>().RemoveListener(this, &CaseController::BackToCurrentWindow);
    Signals::Get<ShowSuccessSignal>().RemoveListener(this, &CaseController::ShowSuccess);
}

// --- First window ----------------------------------------------------------------------------

void CaseController::OpenFirstWindow() {
    // A set startWindow overrides this selection window. The early return also skips the first-run
    // booking and the retention report.
    if (Config::FIRST_SELECT && !startWindow) {
        Stick::Navigator::OpenWindow(Config::INTRO_GAME_CASE_TEMP, std::make_shared<Stick::VorProperty>());
        return;
    }
    // Read once, before BookFirstRun changes the answer, and used for both the choice of window
    // and the booking. A set startWindow replaces the intro, but the first run is booked all the
    // same.
    const bool firstRun = UserProfile::IsFirstTime();
    Stick::Navigator::OpenWindow(startWindow.value_or(firstRun ? Config::INTRO_GAME_CASE : Config::HOME_CASE));
    if (firstRun) BookFirstRun();
    StartRoutine(ReportRetentionDay());
}

void CaseController::BookFirstRun() {
    UserProfile::SetFirstTime();
    Util::SaveFirstTime();
    // A starting value. CountRewardedVideo replaces it with the playing time at the first counted
    // video, and then also turns the fish flag set below to true.
    Analytic().SetUPVideoFirstTime(0);
    UserProfile::SetIsFish(false);
}

Engine::Routine CaseController::ReportRetentionDay() {
    // Suspends only this routine, so Start returns at once and the game runs on during the delay.
    co_await Engine::Wait(RETENTION_REPORT_DELAY);
    Analytic().SetUPRetention(Util::GetRetentionDay());
}

// --- Navigation ----------------------------------------------------------------------------

void CaseController::Switch(const std::string& name, std::shared_ptr<Stick::VorProperty> properties) {
    // The result panels belong to the scene and not to a window, so closing the window would leave
    // them standing over the next one.
    HideResultPanels();
    // Must come before the opening, as it acts on whichever window is current; the other way round
    // it would close the new one.
    Stick::Navigator::CloseCurrentWindow();
    Stick::Navigator::OpenWindow(name, std::move(properties));
}

void CaseController::SwitchCase(const std::shared_ptr<const Stick::CaseData>& request) {
    if (!request) return;
    // A sender that dropped the properties still gets its case opened, as a normal flow.
    std::shared_ptr<Stick::VorProperty> properties =
        request->Properties ? request->Properties : std::make_shared<Stick::VorProperty>();
    // Only the pointer was copied, so this writes into the sender's own record and replaces any
    // start type it carried.
    properties->startType = Analytics::START_CASE_TYPE::NORMAL_FLOW;
    const std::string target = Config::GetTargetCase(*request);
    HideResultPanels();
    Stick::Navigator::CloseCurrentWindow();
    Engine::Log::Info("updated target1  = {}", target);
    // Turns the target into the window that is really opened. GoToTheCase uses the same mapping,
    // while TryAgain and GetTheCaseFromMap open their ids unchanged. The steps of Switch are
    // written out here because the mapping runs between closing and opening.
    const std::string window = Config::RetargetCase(target);
    Engine::Log::Info("updated target2  = {}", window);
    Engine::Log::Info("updated target3 : {}", window);
    Stick::Navigator::OpenWindow(window, std::move(properties));
}

void CaseController::GoToTheCase(const std::string& caseId) { Switch(Config::RetargetCase(caseId)); }

// TryAgain reopens this case, OpenMap hands it to the map and BookUniqueFail counts fails under
// it. Until the first report it keeps its initial "Home".
void CaseController::UpdateSelectionCase(const std::string& caseId) { lastSelectionCase = caseId; }

void CaseController::GetTheCaseFromMap(const std::string& caseId) {
    // Going through the map or home drops the item outcomes; TryAgain and RetryFromStart leave
    // them in place.
    ItemOutcomes::Forget();
    Switch(caseId, std::make_shared<Stick::VorProperty>(Analytics::START_CASE_TYPE::MAP));
}

void CaseController::GoHome() {
    ItemOutcomes::Forget();
    Switch(Config::HOME_CASE);
}

void CaseController::TryAgain() {
    Switch(lastSelectionCase, std::make_shared<Stick::VorProperty>(Analytics::START_CASE_TYPE::RESTART));
}

void CaseController::RetryFromStart() { Switch(Config::FIRST_GAME_CASE); }

void CaseController::OpenFirstCase() {
    // Opens the same case as RetryFromStart but leaves the result panels as they are.
    Stick::Navigator::CloseCurrentWindow();
    Stick::Navigator::OpenWindow(Config::FIRST_GAME_CASE);
}

void CaseController::HideResultPanels() {
    // Each panel is checked on its own, so an unset reference does not keep the other from being
    // hidden.
    if (Engine::SceneObject* panel = failPanelObj.Get()) panel->SetActive(false);
    if (Engine::SceneObject* panel = successPanelObj.Get()) panel->SetActive(false);
}

void CaseController::OverCurrentWindow(const std::string& popup, std::shared_ptr<Stick::VorProperty> properties) {
    // Hidden and not closed, so that BackToCurrentWindow can show the same window again once the
    // popup is gone.
    Stick::Navigator::HideCurrentWindow();
    Stick::Navigator::OpenPopup(popup, std::move(properties));
}

void CaseController::BackToCurrentWindow() {
    Stick::Navigator::CloseCurrentPopup();
    Stick::Navigator::ShowCurrentWindow();
}

// The item key in the signal is not used; the slot opens without properties. OpenSlotWithProperty
// is the way to pass them.
void CaseController::OpenSlot(const std::string&) { OverCurrentWindow(Config::SLOT_CASE, nullptr); }

void CaseController::OpenSlotWithProperty(const std::shared_ptr<const SlotProperty>& slot) {
    // The window may write its properties; the sender's record stays as it was sent.
    OverCurrentWindow(Config::SLOT_CASE, slot ? std::make_shared<SlotProperty>(*slot) : nullptr);
}

void CaseController::CloseSlot() { BackToCurrentWindow(); }

void CaseController::OpenMap(const std::string&) {
    // The map is given the last selection case, not the caller named in the signal.
    OverCurrentWindow(Config::MAP_CASE, std::make_shared<MapProperty>(false, lastSelectionCase));
}

void CaseController::OpenMapForIntro() {
    OverCurrentWindow(Config::MAP_CASE, std::make_shared<MapProperty>(true, Config::SIMPLE_MAP_CODE));
}

void CaseController::LeaveSlot() {}

// --- Results ---------------------------------------------------------------------------------

void CaseController::ShowFail(const std::string& failInfo) {
    Engine::Log::Info("fail info = {}", failInfo);
    // For example, "0.3_F2_Too late_5" gives case 0.3, fail code F2, the caption "Too late" and a
    // reward of 5.
    const std::vector<std::string> parts = SplitFailInfo(failInfo);
    if (parts.size() >= 4) {
        // Must be set before FillFailPanel, which reads the optional without checking it.
        curFailCaseIndex = parts[0];
        BookUniqueFail(parts[0], parts[1]);
        ItemOutcomes::Failed();
        FillFailPanel(parts[2], ParseReward(parts[3]));
        // The reward has only been handed to the panel at this point, so this method has not added
        // it to the logged balance.
        Analytic().LogCaseFinish(parts[0], false, UserProfile::GetMoney());
    } else {
        Engine::Log::Warning("fail info '{}' has fewer than 4 fields; no fail panel", failInfo);
    }
    // Outside the branches on purpose of order: the music stops even when the text was too short
    // to show a panel.
    Signals::Get<StopBackgroundMusic>().Dispatch();
}

void CaseController::BookUniqueFail(const std::string& caseId, const std::string& failCode) {
    // A pair of case and fail code counts once. Failing one case with codes A, B and A again adds
    // two unique fails, not three.
    if (UserProfile::IsFailPassed(caseId, failCode)) return;
    UserProfile::SetFailPassed(caseId, failCode);
    // The passed mark is kept under the case that failed, but the count goes to the last selection
    // case, which may be a different one.
    UserProfile::AddUniqueFail(lastSelectionCase);
    UserProfile::IncrementTotalUniqueFail();
    // Tested with >=, so every unique fail beyond the minimum sets the achievement again, not just
    // the one that reaches it.
    if (UserProfile::GetTotalUniqueFail() >= Config::UNIQUE_FAIL_MINIMUM)
        UserProfile::SetArchivement(ARCHIVE_TYPE::PRISON_MASTER);
}

void CaseController::FillFailPanel(const std::string& caption, int32_t rewardMoney) {
    Engine::SceneObject* panel = failPanelObj.Get();
    // Without a panel only the display is skipped; ShowFail still logs the finished case and stops
    // the music.
    if (!panel) return;
    if (FailPanel* fail = panel->GetComponent<FailPanel>()) {
        fail->FailCase = *curFailCaseIndex;
        fail->UpdateCaption(caption);
        fail->UpdateRewardMoney(rewardMoney);
    }
    // Activated last, so the panel becomes visible with the new caption and reward already in
    // place.
    panel->SetActive(true);
}

void CaseController::ShowSuccess(const std::string&) {
    // Saved first so that the total loaded for the event includes the time up to this moment.
    SaveUsageTime();
    Analytic().LogSuccessEvent(UserProfile::LoadUsingTime());
}

void CaseController::ShowCoin() {
    // The config switch blocks only showing; HideCoin works whatever its value.
    if (Engine::SceneObject* panel = coinPanel.Get(); panel && !Config::IS_COIN_PANEL_OFF) panel->SetActive(true);
}

void CaseController::HideCoin() {
    if (Engine::SceneObject* panel = coinPanel.Get()) panel->SetActive(false);
}

void CaseController::ShowAchievement(ARCHIVE_TYPE type) {
    if (AchievementPanel* panel = aPanel.Get()) panel->ShowUpAchievement(type);
}

void CaseController::BookSlotResult(const std::vector<int32_t>& result) {
    // Only the last two entries matter: {4, 4, 7, 100, 2} books 100 money and 2 spins. The check
    // also protects the index below, because size() - 2 is unsigned and would wrap round for a
    // shorter list.
    if (result.size() >= 2) {
        const int32_t money = result[result.size() - 2];
        const int32_t spins = result.back();
        Engine::Log::Info("money reward = {}", money);
        UserProfile::AddSpin(spins, false);
        // A spin without a money win adds nothing to the balance and sends no economy event; the
        // spins are booked either way.
        if (money > 0) {
            UserProfile::AddMoney(money);
            Analytic().LogEconomy(Analytics::MONEY_DIRECTION::EARN, Analytics::MONEY_TYPE::EARN_SLOT, money);
        }
    } else {
        Engine::Log::Warning("slot result of {} entries has no money and spins; nothing booked", result.size());
    }
    // Sent for a malformed result too, so that the machine is not left blocked by it.
    Signals::Get<UnblockSlotMachine>().Dispatch();
}

// --- Spin generation -------------------------------------------------------------------------

void CaseController::StartGenerateSpin() {
    // Without this a second start would leave two repeating calls, and each would pay its own
    // package.
    CancelInvoke(GENERATE_SPIN);
    // The first call waits only for the rest of the running hour. With 20 minutes left it comes
    // after 1200 seconds, and then every 3600.
    const auto untilNextTick = static_cast<float>(Util::GetRemainTime(Util::LoadTime()));
    InvokeRepeating(GENERATE_SPIN, untilNextTick, SPIN_GENERATION_PERIOD);
}

void CaseController::StopGenerateSpin() { CancelInvoke(GENERATE_SPIN); }

void CaseController::GenerateSpin() {
    // The repeating call stays scheduled while the bar is full, so a later tick pays again once
    // spins have been used.
    if (UserProfile::GetSpin() >= Config::SLOT_SPINS_LIMIT) return;
    // A clock moved on pays the hours it skipped; one moved back still pays this hour.
    const int32_t packages = std::max(1, Util::GetDifferentHours());
    // At 2 spins a package, a difference of 3 hours pays 6, and a difference of 0 or -4 hours pays
    // 2.
    UserProfile::AddSpin(packages * Config::SLOT_PINS_GENERATE, true);
    // Saved only after the hours were read, since the new stamp is what the next difference is
    // counted from.
    Util::SaveTime(false);
}

// --- Rewarded videos -------------------------------------------------------------------------

void CaseController::ListenForRewards() {
    Ads::IronSourceAdManager& ads = AdManager();
    ads.OnRewardedMoney.AddListener(this, &CaseController::GiveVideoMoney);
    ads.OnRewardedGoInMap.AddListener(this, &CaseController::SendToMapCase);
    ads.OnRewardedForSuccess.AddListener(this, &CaseController::GiveSuccessVideoReward);
    // Counting has an event of its own; the three reward handlers do not touch the video count.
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

// Nothing is booked here: the ad event is passed on as a signal, and its listeners decide what
// follows.
void CaseController::SendToMapCase(const Ads::AdPlacement&) { Signals::Get<GoToMapCase>().Dispatch(); }

void CaseController::GiveSuccessVideoReward(const Ads::AdPlacement&) { Signals::Get<SuccessVideoReward>().Dispatch(); }

void CaseController::CountRewardedVideo(const Ads::AdPlacement&) {
    Analytic().SetUPVideoCount(UserProfile::IncrementVideoCount());
    // Everything above runs for each counted video, everything below only for the profile's first.
    if (!UserProfile::IsVideoFirstTime()) return;
    UserProfile::SetVideoFirstTime();
    Analytic().SetUPVideoFirstTime(UserProfile::GetUsingTime());
    Analytic().LogVideoFirstWatch();
    UserProfile::SetIsFish(true);
}

// --- Stop ------------------------------------------------------------------------------------

void CaseController::SaveUsageTime() {
    // Called from both OnDisable and ShowSuccess, so it must bear repeating. With 100 seconds
    // saved and 30 played it stores 130; 10 seconds later it stores 140. Without the new start
    // time the second call would count the 30 again and store 170.
    UserProfile::SaveUsingTime(UserProfile::GetUsingTime());
    // The saved total already holds the time up to now; counting on from the old start would add it twice.
    UserProfile::startTime = LocalDateTime::Now();
}

}  // namespace Vorlund::Brackwater
