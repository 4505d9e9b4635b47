/*
 * Runs the panel shown after a fail: its texts and delayed picture, the retries, and the ways out
 * to home, map and achievements. OnEnable resets the state of the last showing, takes one unit of
 * money and subscribes; OnDisable unsubscribes. A way out runs at once or, when an interstitial is
 * due, is kept in saveType until the ad closes or fails to show. A paid retry checks the balance,
 * while a rewarded one credits it first; both end in TryAgainSignal.
 */
#include "game/choices/FailPanel.h"

#include <utility>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/visual/Text.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/economy/HintTextCom.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"
#include "services/ads/IronSourceAdManager.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::Brackwater {

namespace {
using Stick::Signals;

Analytics::GameAnalytics& Analytic() { return Analytics::GameAnalytics::Instance(); }
void ClickSound() { Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::BUTTON_CLICK); }
}  // namespace

TOLLYBROOK_COMPONENT(FailPanel);

void FailPanel::Bind(Engine::Binder& b) {
    b.Field("rewardMoney", rewardMoney);
    b.Field("captionText", captionText);
    b.Field("uniqueFail", uniqueFail);
    b.Field("totalFail", totalFail);
    b.Field("moneyText", moneyText);
    b.Field("failImageObject", failImageObject);
    b.Field("hintText", hintText);
    b.Field("dotObject", dotObject);
    b.Method("TryAgainMoney", &FailPanel::TryAgainMoney);
    b.Method("TryAgainVideo", &FailPanel::TryAgainVideo);
    b.Method("GoHome", &FailPanel::GoHome);
    b.Method("OpenMap", &FailPanel::OpenMap);
    b.Method("OpenArchivement", &FailPanel::OpenArchivement);
    b.Method("WatchVideo", &FailPanel::WatchVideo);
    b.Method("StampLanded", &FailPanel::StampLanded);
}

// Looked up on first use and kept, so listeners are added to and removed from the same manager.
Ads::IronSourceAdManager& FailPanel::IronSource() {
    if (!ironSource) ironSource = &Ads::IronSourceAdManager::Instance();
    return *ironSource;
}

// --- Showing ---------------------------------------------------------------------------------

void FailPanel::OnEnable() {
    // Allows one interstitial per showing of the panel; ActAfterInterstitial sets the flag again.
    hasWatchVideo = false;
    saveType = TAP_TYPE::NOTHING;
    if (uniqueFail) uniqueFail->text = "Unique: " + std::to_string(UserProfile::GetTotalUniqueFail());
    ShowTotalFail(UserProfile::GetTotalFailCount());
    // Hidden first, so that a panel shown again starts without the picture until Stamp brings it
    // back.
    if (failImageObject) failImageObject->SetActive(false);
    StartRoutine(Stamp());
    // Covers achievements updated before the panel opened; the signals handled by ShowDot and
    // HideDot cover changes while it is open.
    if (dotObject) dotObject->SetActive(UserProfile::IsAchievementUpdated());
    // The fail is charged here, on showing, and not when the player retries.
    UserProfile::AddMoney(-1);
    Analytic().LogFail();
    Listen();
}

void FailPanel::OnDisable() { StopListening(); }

void FailPanel::Listen() {
    Ads::IronSourceAdManager& ads = IronSource();
    ads.OnInterstitialAdClosedEvent.AddListener(this, &FailPanel::RunSavedAction);
    // A failed show leads to the same handler as a closed ad, so the player's tap is still carried
    // out when no ad appears.
    ads.OnInterstitialAdShowFailedEvent.AddListener(this, &FailPanel::RunSavedAction);
    ads.OnRewardedRetry.AddListener(this, &FailPanel::OnRewardedRetry);
    Signals::Get<NewAchievementUnlock>().AddListener(this, &FailPanel::ShowDot);
    Signals::Get<AchievementWindowOpen>().AddListener(this, &FailPanel::HideDot);
    // The achievement panel counts this very fail after the panel shows; the count follows it.
    Signals::Get<TotalFailIncrement>().AddListener(this, &FailPanel::ShowTotalFail);
}

// Must mirror Listen line for line: a listener added there and not removed here would still be
// called while the panel is disabled.
void FailPanel::StopListening() {
    Ads::IronSourceAdManager& ads = IronSource();
    ads.OnInterstitialAdClosedEvent.RemoveListener(this, &FailPanel::RunSavedAction);
    ads.OnInterstitialAdShowFailedEvent.RemoveListener(this, &FailPanel::RunSavedAction);
    ads.OnRewardedRetry.RemoveListener(this, &FailPanel::OnRewardedRetry);
    Signals::Get<NewAchievementUnlock>().RemoveListener(this, &FailPanel::ShowDot);
    Signals::Get<AchievementWindowOpen>().RemoveListener(this, &FailPanel::HideDot);
    Signals::Get<TotalFailIncrement>().RemoveListener(this, &FailPanel::ShowTotalFail);
}

// The picture shows after a moment; its stamp component slams it down as it appears.
Engine::Routine FailPanel::Stamp() {
    co_await Engine::Wait(STAMP_DELAY);
    if (failImageObject) failImageObject->SetActive(true);
}

// Goes to the additional channel, so the hit does not replace an effect running on the main one.
void FailPanel::StampLanded() { Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BODY_HITTING); }

void FailPanel::ShowTotalFail(int32_t count) {
    if (totalFail) totalFail->text = "Fail Count: " + std::to_string(count);
}

void FailPanel::UpdateCaption(const std::string& caption) {
    if (captionText) captionText->text = caption;
}

// The number shown is also the amount OnRewardedRetry pays out, so both are set together.
void FailPanel::UpdateRewardMoney(int32_t reward) {
    rewardMoney = reward;
    if (moneyText) moneyText->text = std::to_string(reward) + "X";
}

// --- Retry -----------------------------------------------------------------------------------

void FailPanel::TryAgainMoney() {
    ClickSound();
    // The balance already lacks this fail's charge: a player who failed with 1 left has 0 here and
    // gets the hint instead of a retry, unless IS_ALWAYS_RETRY is set.
    if (UserProfile::GetMoney() <= 0 && !Config::IS_ALWAYS_RETRY) {
        if (hintText) hintText->ShowText(Config::CAPTION_RETRY_OUT_MONEY);
        return;
    }
    UserProfile::SetMoney(UserProfile::GetMoney(), true);
    Signals::Get<TryAgainSignal>().Dispatch();
    // Logged with amount 0, as the retry itself takes nothing from the balance.
    Analytic().LogEconomy(Analytics::MONEY_DIRECTION::SPEND, Analytics::MONEY_TYPE::SPEND_RESTART, 0);
}

void FailPanel::TryAgainVideo() {
    ClickSound();
    // The placement is logged only if the manager reports that the ad was shown. The retry itself
    // waits for OnRewardedRetry.
    if (IronSource().ShowRewardedAdForRetry()) Signals::Get<LogAdPlace>().Dispatch(Analytics::AD_PLACE::RETRY);
}

void FailPanel::OnRewardedRetry(const Ads::AdPlacement&) {
    // Credited before the signal, so whoever handles the retry already sees the new balance.
    UserProfile::AddMoney(rewardMoney);
    Signals::Get<TryAgainSignal>().Dispatch();
}

void FailPanel::WatchVideo() {
    ClickSound();
    UserProfile::SetMoney(UserProfile::GetMoney(), true);
}

// --- Home, map, achievements -----------------------------------------------------------------

void FailPanel::GoHome() { ActAfterInterstitial(TAP_TYPE::HOME); }
void FailPanel::OpenMap() { ActAfterInterstitial(TAP_TYPE::MAP); }
void FailPanel::OpenArchivement() { ActAfterInterstitial(TAP_TYPE::ACHIEVEMENT); }

bool FailPanel::IsInterstitialDue() {
    // Due when the fail count is a multiple of FAIL_SHOW_AD, which must not be zero: with 3, fail
    // 6 qualifies and fail 7 does not. The ad manager is asked only when the count fits.
    return UserProfile::GetTotalFailCount() % Config::FAIL_SHOW_AD == 0 && IronSource().IsInterstitialAdAvailable() &&
           !hasWatchVideo && !Config::IS_TURN_OFF_FAIL_SUCCESS_INTERSTITIAL;
}

void FailPanel::ActAfterInterstitial(TAP_TYPE type) {
    if (!IsInterstitialDue()) {
        RunAction(type);
        return;
    }
    // Stored before the ad is requested, because the closed or failed event runs whatever is
    // stored at that moment.
    saveType = type;
    Engine::Log::Info("save type = {}", static_cast<int32_t>(type));
    hasWatchVideo = true;
    IronSource().ShowFailInterstitialAd();
}

void FailPanel::RunSavedAction() {
    // Taken once: a later interstitial of someone else must not repeat it.
    RunAction(std::exchange(saveType, TAP_TYPE::NOTHING));
}

void FailPanel::RunAction(TAP_TYPE type) {
    switch (type) {
        case TAP_TYPE::MAP: ActMap(); break;
        case TAP_TYPE::ACHIEVEMENT: ActAchievement(); break;
        case TAP_TYPE::HOME: ActHome(); break;
        // NOTHING ends here, so an interstitial that closes with no tap waiting has no effect.
        default: break;
    }
}

void FailPanel::ActMap() {
    // The click belongs to the action, not to the button handler: after an interstitial it sounds
    // once the ad is gone.
    ClickSound();
    // Qualified because a bare OpenMap would name this class's own method.
    Signals::Get<Brackwater::OpenMap>().Dispatch(FailCase);
    Analytic().LogMapOpen(Analytics::PANEL_SOURCE::FAIL);
}

void FailPanel::ActAchievement() {
    ClickSound();
    Stick::Navigator::OpenPopup(Config::ARCHIVEMENT_CASE);
}

void FailPanel::ActHome() {
    ClickSound();
    Signals::Get<HomeSignal>().Dispatch();
}

void FailPanel::ShowDot() {
    if (dotObject) dotObject->SetActive(true);
}

void FailPanel::HideDot() {
    if (dotObject) dotObject->SetActive(false);
}

}  // namespace Vorlund::Brackwater
