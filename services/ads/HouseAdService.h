#pragma once
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "services/ads/IAdMediationService.h"

namespace Vorlund::Ads {

class HouseAdPopup;

// The mediation service of this build: house ads the game draws itself, as popups from
// resources/templates/ads/. Whether loads fill, whether a show fails and what a video
// rewards are optional settings: "houseAdsInterstitialFill", "houseAdsRewardedFill" and
// "houseAdsShowFails" (true or false), "houseAdsRewardName", "houseAdsRewardAmount".
class HouseAdService final : public IAdMediationService {
public:
    static constexpr std::string_view INTERSTITIAL_TEMPLATE = "ads/HouseInterstitial";
    static constexpr std::string_view REWARDED_VIDEO_TEMPLATE = "ads/HouseRewardedVideo";

    HouseAdService() = default;
    ~HouseAdService() override;  // takes down a popup still open
    HouseAdService(const HouseAdService&) = delete;
    HouseAdService& operator=(const HouseAdService&) = delete;

    void Init(const std::string& appKey, AD_UNIT unit) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial(const std::string& placementName) override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(const std::string& placementName) override;
    // Game time stands still while the app is paused, and with it the popup's countdown.
    void OnApplicationPause(bool) override {}

    HouseAdPopup* ShownPopup() const { return popup.Get(); }

private:
    // Opens the popup of `templateName`; the reason it cannot, or "" when it did.
    std::string Open(std::string_view templateName, AD_UNIT unit, const std::string& placementName);
    void Completed();
    void Closed();

    bool interstitialReady = false;
    AD_UNIT shownUnit = AD_UNIT::INTERSTITIAL;
    std::string shownPlacement;
    Engine::Ref<HouseAdPopup> popup;
};

}  // namespace Vorlund::Ads
