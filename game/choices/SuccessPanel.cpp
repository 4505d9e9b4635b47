#include "game/choices/SuccessPanel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/tween/Tween.h"
#include "engine/visual/Text.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "framework/types/MoneyFlyingInfo.h"
#include "game/economy/MoneyPool.h"
#include "game/profile/UserProfile.h"
#include "services/ads/IronSourceAdManager.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::Brackwater {

namespace {
using Engine::Tween;
using Stick::Signals;

Analytics::GameAnalytics& Analytic() { return Analytics::GameAnalytics::Instance(); }
void ClickSound() { Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::BUTTON_CLICK); }

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

TOLLYBROOK_COMPONENT(SuccessPanel);

void SuccessPanel::Bind(Engine::Binder& b) {
    b.Field("animateTime", animateTime);
    b.Field("body", body);
    b.Field("rewardText", rewardText);
    b.Field("claimButton", claimButton);
    b.Field("claimVideoButton", claimVideoButton);
    b.Field("nextButton", nextButton);
    b.Field("below", below);
    b.Field("above", above);
    b.Field("dotObject", dotObject);
    b.Field("ratingObject", ratingObject);
    b.Field("ratingText", ratingText);
    b.Field("yesNoGroup", yesNoGroup);
    b.Method("Claim", &SuccessPanel::Claim);
    b.Method("Next", &SuccessPanel::Next);
    b.Method("ClaimVideo", &SuccessPanel::ClaimVideo);
    b.Method("GoHome", &SuccessPanel::GoHome);
    b.Method("OpenMap", &SuccessPanel::OpenMap);
    b.Method("OpenArchivement", &SuccessPanel::OpenArchivement);
    b.Method("OpenRetryFromStart", &SuccessPanel::OpenRetryFromStart);
    b.Method("TapYes", &SuccessPanel::TapYes);
    b.Method("CloseRating", &SuccessPanel::CloseRating);
}

Ads::IronSourceAdManager& SuccessPanel::IronSource() {
    if (!ironSource) ironSource = &Ads::IronSourceAdManager::Instance();
    return *ironSource;
}

void SuccessPanel::Start() { IronSource(); }

Engine::SceneObject* SuccessPanel::Body() const { return body ? body.Get() : gameObject(); }

// --- Showing and hiding ----------------------------------------------------------------------

void SuccessPanel::OnEnable() {
    if (!firstInit) RecordPositions();
    hasWatchVideo = false;
    saveType = TAP_TYPE::NOTHING;
    isBlocking = false;
    SetActive(claimButton, false);
    SetActive(claimVideoButton, false);
    SetActive(nextButton, false);
    // Every appearance pays again: the claim group is back, the leave group waits for the payout.
    SetActive(above, true);
    SetActive(below, false);
    SetActive(ratingObject, false);
    if (rewardText) rewardText->text = std::to_string(CurrentReward);

    Body()->transform.localPosition = originPanelPos + Engine::Vector3{0, SLIDE_HEIGHT, 0};
    // The claim buttons come with the panel once it has landed; nothing else would bring them back.
    Tween::LocalMove(Body(), originPanelPos, animateTime).OnComplete([self = Engine::Ref<SuccessPanel>(this)] {
        if (self) self->ShowClaimButtons();
    });

    if (dotObject) dotObject->SetActive(UserProfile::IsAchievementUpdated());
    Listen();
    StartRoutine(OpenRating());
}

void SuccessPanel::OnDisable() {
    RestorePositions();
    StopListening();
    isBlocking = false;  // a payout cut short by hiding must not lock the next appearance
}

void SuccessPanel::RecordPositions() {
    firstInit = true;
    originPanelPos = Body()->transform.localPosition;
    if (claimButton) originClaimPos = claimButton->transform.localPosition;
    if (claimVideoButton) originClaimVideoPos = claimVideoButton->transform.localPosition;
    if (nextButton) originNextPos = nextButton->transform.localPosition;
}

void SuccessPanel::RestorePositions() {
    Tween::Kill(Body());
    Body()->transform.localPosition = originPanelPos;
    const std::pair<const Engine::Ref<Engine::SceneObject>*, Engine::Vector3> buttons[] = {
        {&claimButton, originClaimPos}, {&claimVideoButton, originClaimVideoPos}, {&nextButton, originNextPos}};
    for (const auto& [button, origin] : buttons) {
        if (!*button) continue;
        Tween::Kill(button->Get());
        (*button)->transform.localPosition = origin;
    }
}

void SuccessPanel::ShowClaimButtons() {
    if (!IsActiveAndEnabled()) return;
    SetActive(claimButton, true);
    SetActive(claimVideoButton, true);
}

void SuccessPanel::Listen() {
    Ads::IronSourceAdManager& ads = IronSource();
    ads.OnInterstitialAdClosedEvent.AddListener(this, &SuccessPanel::RunSavedAction);
    ads.OnInterstitialAdShowFailedEvent.AddListener(this, &SuccessPanel::RunSavedAction);
    Signals::Get<SuccessVideoReward>().AddListener(this, &SuccessPanel::OnVideoReward);
    Signals::Get<NewAchievementUnlock>().AddListener(this, &SuccessPanel::ShowDot);
    Signals::Get<AchievementWindowOpen>().AddListener(this, &SuccessPanel::HideDot);
}

void SuccessPanel::StopListening() {
    Ads::IronSourceAdManager& ads = IronSource();
    ads.OnInterstitialAdClosedEvent.RemoveListener(this, &SuccessPanel::RunSavedAction);
    ads.OnInterstitialAdShowFailedEvent.RemoveListener(this, &SuccessPanel::RunSavedAction);
    Signals::Get<SuccessVideoReward>().RemoveListener(this, &SuccessPanel::OnVideoReward);
    Signals::Get<NewAchievementUnlock>().RemoveListener(this, &SuccessPanel::ShowDot);
    Signals::Get<AchievementWindowOpen>().RemoveListener(this, &SuccessPanel::HideDot);
}

// --- Rating dialog ---------------------------------------------------------------------------

Engine::Routine SuccessPanel::OpenRating() {
    co_await Engine::Wait(RATING_DELAY);
    SetActive(ratingObject, true);
    ShowRatingPage(0);
    Signals::Get<PlayBackgroundMusic>().Dispatch(BACKGROUND_TYPE::BG_HAPPY);
}

void SuccessPanel::ShowRatingPage(int32_t page) {
    curRatingContentId = page;
    const auto last = static_cast<int32_t>(RATING_CONTENT.size()) - 1;
    if (page >= 0 && page <= last && ratingText) ratingText->text = RATING_CONTENT[static_cast<std::size_t>(page)];
    SetActive(yesNoGroup, page != last);
}

void SuccessPanel::TapYes() {
    const auto last = static_cast<int32_t>(RATING_CONTENT.size()) - 1;
    if (curRatingContentId >= last) return;
    if (curRatingContentId + 1 == last) Engine::UrlOpener::Open(Engine::Settings::Get(STORE_ADDRESS_SETTING));
    ShowRatingPage(curRatingContentId + 1);
}

void SuccessPanel::CloseRating() { SetActive(ratingObject, false); }

// --- Payout ----------------------------------------------------------------------------------

void SuccessPanel::Claim() { Payout(); }

void SuccessPanel::Next() {
    if (nextButton) {
        nextButton->SetActive(true);
        Tween::LocalMove(nextButton, nextButton->transform.localPosition - nextDeltaVector, animateTime);
    }
    Payout();
}

void SuccessPanel::Payout() {
    if (isBlocking) return;
    isBlocking = true;
    StartRoutine(PayoutRoutine());
}

Engine::Routine SuccessPanel::PayoutRoutine() {
    const Engine::Vector3 from = rewardText ? rewardText->transform().Position() : Body()->transform.Position();
    Signals::Get<MoneyFlyingEvent>().Dispatch(
        std::make_shared<const MoneyFlyingInfo>(from, PAYOUT_COINS, MOVING_STYLE::DOUBLE));
    co_await Engine::Wait(PAYOUT_STEP);
    UserProfile::AddMoney(CurrentReward);
    co_await Engine::Wait(PAYOUT_STEP);
    SetActive(below, true);
    SetActive(above, false);
    isBlocking = false;
}

void SuccessPanel::ClaimVideo() {
    if (IronSource().ShowRewardedAdForSuccess())
        Signals::Get<LogAdPlace>().Dispatch(Analytics::AD_PLACE::VIDEO_SUCCESS);
}

void SuccessPanel::OnVideoReward() {
    const int32_t old = CurrentReward;
    // Each video multiplies again; a dozen of them would pass what the balance can hold.
    const int64_t multiplied = static_cast<int64_t>(old) * Config::SUCCESS_VIDEO_REWARD_MULTIPLY;
    CurrentReward = static_cast<int32_t>(std::clamp<int64_t>(multiplied, 0, std::numeric_limits<int32_t>::max()));
    if (rewardText) MoneyPool::SimulateText(rewardText.Get(), old, CurrentReward, REWARD_COUNT_TIME, 0);
    if (claimButton) Tween::LocalMove(claimButton, claimButton->transform.localPosition - deltaVector, animateTime);
    if (claimVideoButton)
        Tween::LocalMove(claimVideoButton, claimVideoButton->transform.localPosition + deltaVector, animateTime);
    if (nextButton) {
        nextButton->SetActive(true);
        Tween::LocalMove(nextButton, nextButton->transform.localPosition + nextDeltaVector, animateTime);
    }
}

// --- Home, map, achievements, restart --------------------------------------------------------

void SuccessPanel::GoHome() { ActAfterInterstitial(TAP_TYPE::HOME); }
void SuccessPanel::OpenMap() { ActAfterInterstitial(TAP_TYPE::MAP); }
void SuccessPanel::OpenArchivement() { ActAfterInterstitial(TAP_TYPE::ACHIEVEMENT); }
void SuccessPanel::OpenRetryFromStart() { ActAfterInterstitial(TAP_TYPE::RETRY_FROM_START); }

bool SuccessPanel::IsInterstitialDue() {
    return IronSource().IsInterstitialAdAvailable() && !hasWatchVideo && !Config::IS_TURN_OFF_FAIL_SUCCESS_INTERSTITIAL;
}

void SuccessPanel::ActAfterInterstitial(TAP_TYPE type) {
    if (!IsInterstitialDue()) {
        RunAction(type);
        return;
    }
    saveType = type;
    Engine::Log::Info("save type = {}", static_cast<int32_t>(type));
    hasWatchVideo = true;
    IronSource().ShowSuccessInterstitialAd();
}

void SuccessPanel::RunSavedAction() { RunAction(std::exchange(saveType, TAP_TYPE::NOTHING)); }

void SuccessPanel::RunAction(TAP_TYPE type) {
    switch (type) {
        case TAP_TYPE::RETRY_FROM_START: Signals::Get<RetryFromStartSignal>().Dispatch(); break;
        case TAP_TYPE::MAP:
            ClickSound();
            Signals::Get<Brackwater::OpenMap>().Dispatch(SuccessCaseId);
            Analytic().LogMapOpen(Analytics::PANEL_SOURCE::SUCCESS);
            break;
        case TAP_TYPE::ACHIEVEMENT:
            ClickSound();
            Stick::Navigator::OpenPopup(Config::ARCHIVEMENT_CASE);
            break;
        case TAP_TYPE::HOME:
            ClickSound();
            Signals::Get<HomeSignal>().Dispatch();
            break;
        default: break;
    }
}

void SuccessPanel::ShowDot() {
    if (dotObject) dotObject->SetActive(true);
}

void SuccessPanel::HideDot() {
    if (dotObject) dotObject->SetActive(false);
}

}  // namespace Vorlund::Brackwater
