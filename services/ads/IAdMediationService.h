#pragma once
#include <cstdint>
#include <string>

#include "services/ads/AdEvent.h"
#include "services/ads/AdPlacement.h"

namespace Vorlund::Ads {

enum class AD_UNIT { INTERSTITIAL, REWARDED_VIDEO };

struct AdError {
    int32_t code = 0;
    std::string description;
};

// What a mediation service reports. A service raises these on the main thread.
struct AdServiceEvents {
    AdEvent<> InterstitialReady;
    AdEvent<AdError> InterstitialLoadFailed;
    AdEvent<> InterstitialOpened;
    AdEvent<AdError> InterstitialShowFailed;
    AdEvent<> InterstitialClosed;
    AdEvent<> RewardedVideoOpened;
    AdEvent<> RewardedVideoClosed;
    AdEvent<bool> RewardedVideoAvailabilityChanged;
    AdEvent<AdPlacement> RewardedVideoRewarded;
    AdEvent<AdError> RewardedVideoShowFailed;
};

// An ad-mediation service: started once per ad unit, loads interstitials on request, keeps
// rewarded videos in stock by itself, shows either at a named placement.
class IAdMediationService {
public:
    virtual ~IAdMediationService() = default;

    virtual void Init(const std::string& appKey, AD_UNIT unit) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placementName) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placementName) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    AdServiceEvents& Events() { return events; }

protected:
    AdServiceEvents events;
};

}  // namespace Vorlund::Ads
