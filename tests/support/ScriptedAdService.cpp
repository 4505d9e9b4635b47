/*
 * Acts as the ad network from a few flags and one slot for the ad on screen. A successful show
 * fills the slot and reports the ad opened; the test then ends it with CompleteShown() or
 * CloseShown(). State changes come before the event they cause, so a handler that calls back in
 * sees the new state.
 */
#include "tests/support/ScriptedAdService.h"

#include "services/ads/IronSourceAdManager.h"

namespace Vorlund::Testing {

using Ads::AD_UNIT;
using Ads::AdError;

ScriptedAdService::ScriptedAdService() { Ads::IronSourceAdManager::Instance().UseService(this); }

ScriptedAdService::~ScriptedAdService() { Ads::IronSourceAdManager::Instance().UseService(nullptr); }

void ScriptedAdService::SetInterstitialReady(bool ready) {
    interstitialReady = ready;
    if (ready) events.InterstitialReady.Dispatch();
}

void ScriptedAdService::SetRewardedVideoAvailable(bool available) {
    rewardedAvailable = available;
    // Dispatched on every call, even when the value stays the same.
    events.RewardedVideoAvailabilityChanged.Dispatch(available);
}

void ScriptedAdService::FailNextLoad() { failNextLoad = true; }

void ScriptedAdService::FailNextShow() { failNextShow = true; }

void ScriptedAdService::CompleteShown() {
    // The reward goes first, while the slot still names the placement that CloseShown() clears.
    if (showing && showingUnit == AD_UNIT::REWARDED_VIDEO) Reward(*showing);
    CloseShown();
}

void ScriptedAdService::CloseShown() {
    if (!showing) return;
    // Emptied before the event, so a handler may show the next ad at once without being refused.
    showing.reset();
    if (showingUnit == AD_UNIT::INTERSTITIAL) events.InterstitialClosed.Dispatch();
    else events.RewardedVideoClosed.Dispatch();
}

void ScriptedAdService::Reward(const std::string& placementName) {
    events.RewardedVideoRewarded.Dispatch(Ads::AdPlacement{placementName, "reward", 1});
}

void ScriptedAdService::Init(const std::string& appKey, AD_UNIT unit) { starts.push_back({appKey, unit}); }

void ScriptedAdService::LoadInterstitial() {
    ++loadRequests;
    if (failNextLoad) {
        // Fails one load only; a retry made from the failure handler already fills.
        failNextLoad = false;
        interstitialReady = false;
        events.InterstitialLoadFailed.Dispatch(AdError{1, "scripted load failure"});
        return;
    }
    SetInterstitialReady(true);
}

bool ScriptedAdService::TakeShowFailure() {
    // A show also fails while another ad is open. That attempt uses up a scripted failure as well,
    // so the two do not add up.
    const bool fail = failNextShow || showing.has_value();
    failNextShow = false;
    return fail;
}

void ScriptedAdService::ShowInterstitial(const std::string& placementName) {
    if (TakeShowFailure() || !interstitialReady) {
        events.InterstitialShowFailed.Dispatch(AdError{2, "scripted show failure"});
        return;
    }
    // Showing spends the interstitial, and another load is needed; a rewarded video stays
    // available until the test changes it.
    interstitialReady = false;
    shown.push_back(placementName);
    showing = placementName;
    showingUnit = AD_UNIT::INTERSTITIAL;
    events.InterstitialOpened.Dispatch();
}

void ScriptedAdService::ShowRewardedVideo(const std::string& placementName) {
    if (TakeShowFailure() || !rewardedAvailable) {
        events.RewardedVideoShowFailed.Dispatch(AdError{2, "scripted show failure"});
        return;
    }
    shown.push_back(placementName);
    showing = placementName;
    showingUnit = AD_UNIT::REWARDED_VIDEO;
    events.RewardedVideoOpened.Dispatch();
}

}  // namespace Vorlund::Testing
