/*
 * Passes the game's ad requests to one current service and turns that service's events into the
 * manager's own. The show methods go through ShowInterstitialAt or ShowRewardedAt, which ask the
 * service whether an ad is ready before handing over the placement. Answers come back later
 * through the private handlers registered in Subscribe, and a reward finds its public event by
 * placement name. No ad state is kept here, so changing the service means only moving the
 * subscriptions and starting the new one.
 */
#include "services/ads/IronSourceAdManager.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "services/ads/HouseAdService.h"

namespace Vorlund::Ads {

namespace Log = Engine::Log;

IronSourceAdManager& IronSourceAdManager::Instance() {
    // Only the pointer is static: a static object would be destroyed at exit, while this one can
    // still be called by code that runs late.
    static IronSourceAdManager* const instance = new IronSourceAdManager();
    return *instance;
}

// The house service is built whatever service is used later, so UseService(nullptr) has something
// to return to.
IronSourceAdManager::IronSourceAdManager() : houseAds(std::make_unique<HouseAdService>()) {
    service = houseAds.get();
    Start(*service);
}

// Asking for the service already in use does nothing, which avoids a second Init and double
// subscriptions. A replacement must stay alive until another takes its place, because the switch
// still reaches into its events to unsubscribe. Going back to house ads runs Init on them again.
void IronSourceAdManager::UseService(IAdMediationService* replacement) {
    IAdMediationService* next = replacement ? replacement : houseAds.get();
    if (next == service) return;
    // Without this the old service would go on raising the manager's events beside the new one.
    Unsubscribe(service->Events());
    service = next;
    Start(*service);
}

void IronSourceAdManager::Start(IAdMediationService& started) {
    const std::string appKey = Engine::Settings::Get("mediationAppKey");
    started.Init(appKey, AD_UNIT::INTERSTITIAL);
    started.Init(appKey, AD_UNIT::REWARDED_VIDEO);
    Subscribe(started.Events());
}

// Three of the service's events have no handler: a failed interstitial load, an opened
// interstitial and a closed rewarded video. A failed load is therefore neither passed on nor
// retried here.
void IronSourceAdManager::Subscribe(AdServiceEvents& events) {
    events.InterstitialReady.AddListener(this, &IronSourceAdManager::InterstitialReady);
    events.InterstitialShowFailed.AddListener(this, &IronSourceAdManager::InterstitialShowFailed);
    events.InterstitialClosed.AddListener(this, &IronSourceAdManager::InterstitialClosed);
    events.RewardedVideoOpened.AddListener(this, &IronSourceAdManager::RewardedVideoOpened);
    events.RewardedVideoAvailabilityChanged.AddListener(this, &IronSourceAdManager::RewardedVideoAvailabilityChanged);
    events.RewardedVideoRewarded.AddListener(this, &IronSourceAdManager::RewardedVideoRewarded);
    events.RewardedVideoShowFailed.AddListener(this, &IronSourceAdManager::RewardedVideoShowFailed);
}

// Must mirror Subscribe line by line: a handler missing here would stay attached to the service
// left behind.
void IronSourceAdManager::Unsubscribe(AdServiceEvents& events) {
    events.InterstitialReady.RemoveListener(this, &IronSourceAdManager::InterstitialReady);
    events.InterstitialShowFailed.RemoveListener(this, &IronSourceAdManager::InterstitialShowFailed);
    events.InterstitialClosed.RemoveListener(this, &IronSourceAdManager::InterstitialClosed);
    events.RewardedVideoOpened.RemoveListener(this, &IronSourceAdManager::RewardedVideoOpened);
    events.RewardedVideoAvailabilityChanged.RemoveListener(this,
                                                           &IronSourceAdManager::RewardedVideoAvailabilityChanged);
    events.RewardedVideoRewarded.RemoveListener(this, &IronSourceAdManager::RewardedVideoRewarded);
    events.RewardedVideoShowFailed.RemoveListener(this, &IronSourceAdManager::RewardedVideoShowFailed);
}

bool IronSourceAdManager::IsInterstitialAdAvailable() const { return service->IsInterstitialReady(); }

bool IronSourceAdManager::IsRewardedVideoAvailable() const { return service->IsRewardedVideoAvailable(); }

// Success comes back as OnInterstitialAdReady; a failed load raises no event of the manager.
void IronSourceAdManager::LoadInterstitialAd() {
    Log::Info("LoadInterstitialAd");
    service->LoadInterstitial();
}

// The result is dropped here and in ShowSuccessInterstitialAd, so a caller that must know whether
// an ad was ready has to ask IsInterstitialAdAvailable first.
void IronSourceAdManager::ShowFailInterstitialAd() {
    ShowInterstitialAt(FAIL_INTERSTITIAL_PLACEMENT, "Interstitial Ad for fail is not loaded.");
}

void IronSourceAdManager::ShowSuccessInterstitialAd() {
    ShowInterstitialAt(SUCCESS_INTERSTITIAL_PLACEMENT, "Interstitial Ad for success is not loaded.");
}

bool IronSourceAdManager::ShowItemClickInterstitialAd() {
    return ShowInterstitialAt(ITEM_CLICK_INTERSTITIAL_PLACEMENT, "Interstitial Ad for item click is not loaded.");
}

// Each of these methods ties one placement to a request, and RewardEventOf looks up the same
// constant when the reward arrives. A new rewarded placement needs an entry in both places.
bool IronSourceAdManager::ShowRewardedAdForRetry() { return ShowRewardedAt(RETRY_REWARD_PLACEMENT); }
bool IronSourceAdManager::ShowRewardedAdForMoney() { return ShowRewardedAt(MONEY_REWARD_PLACEMENT); }
bool IronSourceAdManager::ShowRewardedAdForMoneyForMap() { return ShowRewardedAt(MONEY_MAP_REWARD_PLACEMENT); }
bool IronSourceAdManager::ShowRewardedAdForSpin() { return ShowRewardedAt(SPIN_REWARD_PLACEMENT); }
bool IronSourceAdManager::ShowRewardedAdToGoInMap() { return ShowRewardedAt(REWARDED_GO_IN_MAP_PLACEMENT); }
bool IronSourceAdManager::ShowRewardedAdForSuccess() { return ShowRewardedAt(SUCCESS_REWARD_PLACEMENT); }
bool IronSourceAdManager::ShowRewardedAdForAchievementHint() {
    return ShowRewardedAt(ACHIEVEMENT_HINT_REWARD_PLACEMENT);
}
bool IronSourceAdManager::ShowRewardedAdForQuizHint() { return ShowRewardedAt(QUIZ_HINT_REWARD_PLACEMENT); }
bool IronSourceAdManager::ShowRewardedAdForRightItem() {
    return ShowRewardedAt(RIGHT_ITEM_HINT_REWARD_PLACEMENT, "Rewarded video is not loaded for right item hint.");
}

void IronSourceAdManager::OnApplicationPause(bool paused) { service->OnApplicationPause(paused); }

// True means the request reached the service, not that an ad appeared. With the house service a
// ready interstitial can be requested while another popup is open: this returns true and the
// failure arrives as OnInterstitialAdShowFailedEvent. When none is ready it returns false and
// raises no event.
bool IronSourceAdManager::ShowInterstitialAt(const std::string& placement, std::string_view notLoadedLine) {
    if (!service->IsInterstitialReady()) {
        Log::Info("{}", notLoadedLine);
        return false;
    }
    service->ShowInterstitial(placement);
    return true;
}

// As with interstitials, false comes without an event and true can still be followed by
// OnRewardedAdShowFailed.
bool IronSourceAdManager::ShowRewardedAt(const std::string& placement, std::string_view notLoadedLine) {
    if (!service->IsRewardedVideoAvailable()) {
        Log::Info("{}", notLoadedLine);
        return false;
    }
    service->ShowRewardedVideo(placement);
    return true;
}

AdEvent<AdPlacement>* IronSourceAdManager::RewardEventOf(std::string_view placementName) {
    // The rows hold references, so nothing is copied and the returned pointer leads to the member
    // event, which outlives this table. The 9 must equal the number of rows: a reference cannot be
    // left empty, so a mismatch does not compile.
    const std::array<std::pair<const std::string&, AdEvent<AdPlacement>&>, 9> routes{{
        {RETRY_REWARD_PLACEMENT, OnRewardedRetry},
        {MONEY_REWARD_PLACEMENT, OnRewardedMoney},
        {MONEY_MAP_REWARD_PLACEMENT, OnRewardedMoneyForMap},
        {SPIN_REWARD_PLACEMENT, OnRewardedSpin},
        {REWARDED_GO_IN_MAP_PLACEMENT, OnRewardedGoInMap},
        {SUCCESS_REWARD_PLACEMENT, OnRewardedForSuccess},
        {ACHIEVEMENT_HINT_REWARD_PLACEMENT, OnAchievementHintReward},
        {QUIZ_HINT_REWARD_PLACEMENT, OnQuizHintReward},
        {RIGHT_ITEM_HINT_REWARD_PLACEMENT, OnRightItemHintReward},
    }};
    for (const auto& [name, event] : routes)
        if (name == placementName) return &event;
    // A reward with an unknown name then reaches OnRewardedForCount alone.
    return nullptr;
}

void IronSourceAdManager::InterstitialReady() {
    Log::Info("Interstitial Ad is ready.");
    OnInterstitialAdReady.Dispatch();
}

void IronSourceAdManager::InterstitialShowFailed(const AdError&) { OnInterstitialAdShowFailedEvent.Dispatch(); }

void IronSourceAdManager::InterstitialClosed() {
    // The next one loads while the game goes on after this one.
    service->LoadInterstitial();
    // The house service answers a load request before LoadInterstitial returns, so
    // OnInterstitialAdReady can come before this event.
    OnInterstitialAdClosedEvent.Dispatch();
}

void IronSourceAdManager::RewardedVideoOpened() {
    Log::Info("Rewarded Video Ad opened.");
    OnRewardedAdOpened.Dispatch();
}

// Only a change to available becomes an event; a loss is just logged, so listeners that care must
// ask IsRewardedVideoAvailable.
void IronSourceAdManager::RewardedVideoAvailabilityChanged(bool available) {
    Log::Info("Rewarded Video Ad availability changed: {}", available ? "True" : "False");
    if (available) OnRewardedAdReady.Dispatch();
}

void IronSourceAdManager::RewardedVideoRewarded(const AdPlacement& placement) {
    if (AdEvent<AdPlacement>* event = RewardEventOf(placement.placementName)) event->Dispatch(placement);
    OnRewardedForCount.Dispatch(placement);
}

// The error's code and description are not passed on, neither to the log nor to listeners.
void IronSourceAdManager::RewardedVideoShowFailed(const AdError&) {
    Log::Info("Rewarded Video Ad show failed.");
    OnRewardedAdShowFailed.Dispatch();
}

}  // namespace Vorlund::Ads
