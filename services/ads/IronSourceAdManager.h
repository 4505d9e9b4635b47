#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "services/ads/AdEvent.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/IAdMediationService.h"

namespace Vorlund::Ads {

// The game's one gateway to ad mediation: shows interstitials and rewarded videos at named
// placements and turns the service's callbacks into its own events, routing each reward to
// the event of its placement. Availability is always asked of the service. Main thread only.
class IronSourceAdManager {
public:
    static inline const std::string FAIL_INTERSTITIAL_PLACEMENT = "FailInterstitial";
    static inline const std::string SUCCESS_INTERSTITIAL_PLACEMENT = "SuccessInterstitial";
    static inline const std::string ITEM_CLICK_INTERSTITIAL_PLACEMENT = "ItemClickInterstitial";
    static inline const std::string RETRY_REWARD_PLACEMENT = "RetryRewardedVideo";
    static inline const std::string MONEY_REWARD_PLACEMENT = "MoneyRewardedVideo";
    static inline const std::string MONEY_MAP_REWARD_PLACEMENT = "MoneyMapRewarded";
    static inline const std::string SPIN_REWARD_PLACEMENT = "SpinsRewardedVideo";
    static inline const std::string REWARDED_GO_IN_MAP_PLACEMENT = "RewardedGoInMap";
    static inline const std::string SUCCESS_REWARD_PLACEMENT = "SuccessMultipleReward";
    static inline const std::string ACHIEVEMENT_HINT_REWARD_PLACEMENT = "AchievementHintReward";
    static inline const std::string QUIZ_HINT_REWARD_PLACEMENT = "QuizHintReward";
    static inline const std::string RIGHT_ITEM_HINT_REWARD_PLACEMENT = "RightItemHintReward";

    // Created on first use, started on the house-ad service; never destroyed.
    static IronSourceAdManager& Instance();

    IronSourceAdManager(const IronSourceAdManager&) = delete;
    IronSourceAdManager& operator=(const IronSourceAdManager&) = delete;

    // Moves the manager to another service (a platform's, a test's) and starts it; nullptr
    // goes back to the house-ad service. The manager does not own what it is given.
    void UseService(IAdMediationService* service);

    bool IsInterstitialAdAvailable() const;
    bool IsRewardedVideoAvailable() const;

    void LoadInterstitialAd();
    void ShowFailInterstitialAd();
    void ShowSuccessInterstitialAd();
    bool ShowItemClickInterstitialAd();

    bool ShowRewardedAdForRetry();
    bool ShowRewardedAdForMoney();
    bool ShowRewardedAdForMoneyForMap();
    bool ShowRewardedAdForSpin();
    bool ShowRewardedAdToGoInMap();
    bool ShowRewardedAdForSuccess();
    bool ShowRewardedAdForAchievementHint();
    bool ShowRewardedAdForQuizHint();
    bool ShowRewardedAdForRightItem();

    void OnApplicationPause(bool paused);

    AdEvent<> OnInterstitialAdReady;
    AdEvent<> OnInterstitialAdShowFailedEvent;
    AdEvent<> OnInterstitialAdClosedEvent;  // raised after the next interstitial is requested
    AdEvent<> OnRewardedAdReady;
    AdEvent<> OnRewardedAdShowFailed;
    AdEvent<> OnRewardedAdOpened;
    AdEvent<AdPlacement> OnRewardedRetry;
    AdEvent<AdPlacement> OnRewardedMoney;
    AdEvent<AdPlacement> OnRewardedMoneyForMap;
    AdEvent<AdPlacement> OnRewardedSpin;
    AdEvent<AdPlacement> OnRewardedGoInMap;
    AdEvent<AdPlacement> OnRewardedForCount;  // every reward, after its placement's event
    AdEvent<AdPlacement> OnRewardedForSuccess;
    AdEvent<AdPlacement> OnAchievementHintReward;
    AdEvent<AdPlacement> OnQuizHintReward;
    AdEvent<AdPlacement> OnRightItemHintReward;

private:
    IronSourceAdManager();

    void Start(IAdMediationService& started);
    void Subscribe(AdServiceEvents& events);
    void Unsubscribe(AdServiceEvents& events);
    bool ShowInterstitialAt(const std::string& placement, std::string_view notLoadedLine);
    bool ShowRewardedAt(const std::string& placement, std::string_view notLoadedLine = "Rewarded video is not loaded.");
    // The event of a rewarded placement; null for a name that is none of them.
    AdEvent<AdPlacement>* RewardEventOf(std::string_view placementName);

    // The service's callbacks the manager reacts to; the others it ignores.
    void InterstitialReady();
    void InterstitialShowFailed(const AdError& error);
    void InterstitialClosed();
    void RewardedVideoOpened();
    void RewardedVideoAvailabilityChanged(bool available);
    void RewardedVideoRewarded(const AdPlacement& placement);
    void RewardedVideoShowFailed(const AdError& error);

    std::unique_ptr<IAdMediationService> houseAds;
    IAdMediationService* service = nullptr;
};

}  // namespace Vorlund::Ads
