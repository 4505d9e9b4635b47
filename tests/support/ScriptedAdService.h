#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "services/ads/IAdMediationService.h"

namespace Vorlund::Testing {

// A mediation service a test drives by hand. While it lives, the ad manager uses it. Every
// callback is delivered at once, on the calling (main) thread, from the call that causes it.
// Interstitial loads fill unless a failure is scripted; rewarded videos are unavailable until
// the test makes them available.
class ScriptedAdService final : public Ads::IAdMediationService {
public:
    struct Start {
        std::string appKey;
        Ads::AD_UNIT unit;
        bool operator==(const Start&) const = default;
        friend void PrintTo(const Start& s, std::ostream* os) {
            *os << s.appKey << (s.unit == Ads::AD_UNIT::INTERSTITIAL ? " interstitial" : " rewarded video");
        }
    };

    ScriptedAdService();   // installs itself in IronSourceAdManager
    ~ScriptedAdService() override;  // and gives the manager its house-ad service back
    ScriptedAdService(const ScriptedAdService&) = delete;
    ScriptedAdService& operator=(const ScriptedAdService&) = delete;

    // --- Scripting -----------------------------------------------------------------------
    void SetInterstitialReady(bool ready);               // true reports the interstitial loaded
    void SetRewardedVideoAvailable(bool available);      // reports the change
    void FailNextLoad();
    void FailNextShow();
    // The shown video plays to its end: the reward for its placement, then closed. An
    // interstitial just closes.
    void CompleteShown();
    // Closes the shown ad; a video closed this way is skipped and rewards nothing.
    void CloseShown();
    // A reward for any placement name, whether or not a video was shown there.
    void Reward(const std::string& placementName);

    // --- What the game asked for ---------------------------------------------------------
    const std::vector<Start>& Starts() const { return starts; }
    int LoadRequests() const { return loadRequests; }
    const std::vector<std::string>& ShownPlacements() const { return shown; }
    // The placement of the ad on screen now, if any.
    const std::optional<std::string>& Showing() const { return showing; }
    bool Paused() const { return paused; }

    // --- IAdMediationService -------------------------------------------------------------
    void Init(const std::string& appKey, Ads::AD_UNIT unit) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial(const std::string& placementName) override;
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
    void ShowRewardedVideo(const std::string& placementName) override;
    void OnApplicationPause(bool isPaused) override { paused = isPaused; }

private:
    bool TakeShowFailure();

    std::vector<Start> starts;
    int loadRequests = 0;
    std::vector<std::string> shown;
    std::optional<std::string> showing;
    Ads::AD_UNIT showingUnit = Ads::AD_UNIT::INTERSTITIAL;
    bool interstitialReady = false;
    bool rewardedAvailable = false;
    bool failNextLoad = false;
    bool failNextShow = false;
    bool paused = false;
};

}  // namespace Vorlund::Testing
