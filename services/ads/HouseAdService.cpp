/*
 * Shows interstitials and rewarded videos as popups built from templates, and reports what happens
 * to them through the inherited events. A show request goes through Open, which builds the popup
 * and hangs callbacks on it; the popup later calls back into Completed and Closed, which raise the
 * reward and closing events. Both kinds share one popup slot, so one ad shows at a time. An
 * interstitial must be loaded before each show, while a rewarded video needs only a free slot and
 * a setting that does not refuse it.
 */
#include "services/ads/HouseAdService.h"

#include <charconv>

#include "engine/content/Template.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "services/ads/HouseAdPopup.h"

namespace Vorlund::Ads {

namespace Log = Engine::Log;
using Engine::Settings;

namespace {

enum ERROR_CODE : int32_t { NO_FILL = 1, NOT_READY = 2, SHOW_FAILED = 3, NO_SCENE = 4 };

// Only the exact lower-case words count: "True" or "1" logs a warning and gives the fallback.
bool FlagSetting(std::string_view key, bool fallback) {
    if (!Settings::Has(key)) return fallback;
    const std::string value = Settings::Get(key);
    if (value == "true") return true;
    if (value == "false") return false;
    Log::Warning("setting '{}' must be true or false, not '{}'; using {}", key, value, fallback);
    return fallback;
}

// from_chars stops at the first character that is no digit, so the end check is what refuses
// "10x", which would otherwise read as 10. A number too large for 32 bits comes back as an error
// and gives the fallback too.
int32_t NumberSetting(std::string_view key, int32_t fallback) {
    if (!Settings::Has(key)) return fallback;
    const std::string value = Settings::Get(key);
    int32_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error == std::errc() && end == value.data() + value.size()) return number;
    Log::Warning("setting '{}' must be a whole number, not '{}'; using {}", key, value, fallback);
    return fallback;
}

std::string TextSetting(std::string_view key, std::string fallback) {
    return Settings::Has(key) ? Settings::Get(key) : fallback;
}

// Enough of the key to tell two apart in a log, never all of it.
std::string Masked(const std::string& key) {
    // Shows a quarter of the key, at most two characters: none of a 3-character key, one of 5, two
    // of 8 or more. The fixed run of stars does not tell the length.
    return key.substr(0, std::min<std::size_t>(2, key.size() / 4)) + "******";
}

const char* UnitName(AD_UNIT unit) { return unit == AD_UNIT::INTERSTITIAL ? "interstitial" : "rewarded video"; }

}  // namespace

HouseAdService::~HouseAdService() {
    // The callbacks capture this service, so they are cleared before the popup is destroyed and
    // cannot reach a service that is gone.
    if (HouseAdPopup* shown = popup.Get()) {
        shown->onCompleted = nullptr;
        shown->onClosed = nullptr;
        Engine::Destroy(shown->gameObject());
    }
}

void HouseAdService::Init(const std::string& appKey, AD_UNIT unit) {
    if (appKey.empty()) Log::Warning("house ads: started for {} without an application key", UnitName(unit));
    else Log::Info("house ads: started for {} with application key {}", UnitName(unit), Masked(appKey));
    if (unit == AD_UNIT::REWARDED_VIDEO) events.RewardedVideoAvailabilityChanged.Dispatch(IsRewardedVideoAvailable());
}

// Nothing is really loaded: the setting alone decides. A refused load leaves an interstitial that
// was already ready as it was.
void HouseAdService::LoadInterstitial() {
    if (!FlagSetting("houseAdsInterstitialFill", true)) {
        events.InterstitialLoadFailed.Dispatch(AdError{NO_FILL, "no house interstitial to fill the request"});
        return;
    }
    // Set before the event, so a listener that shows the ad at once finds it ready.
    interstitialReady = true;
    events.InterstitialReady.Dispatch();
}

bool HouseAdService::IsRewardedVideoAvailable() const { return !popup && FlagSetting("houseAdsRewardedFill", true); }

void HouseAdService::ShowInterstitial(const std::string& placementName) {
    if (!interstitialReady) {
        events.InterstitialShowFailed.Dispatch(AdError{NOT_READY, "no interstitial is loaded"});
        return;
    }
    if (std::string failure = Open(INTERSTITIAL_TEMPLATE, AD_UNIT::INTERSTITIAL, placementName); !failure.empty()) {
        events.InterstitialShowFailed.Dispatch(AdError{SHOW_FAILED, failure});
        return;
    }
    // Cleared only once the popup is open: after a failed show the interstitial stays ready for
    // another try.
    interstitialReady = false;
    events.InterstitialOpened.Dispatch();
}

void HouseAdService::ShowRewardedVideo(const std::string& placementName) {
    // This also covers an ad already showing, since an open popup makes the video unavailable.
    if (!IsRewardedVideoAvailable()) {
        events.RewardedVideoShowFailed.Dispatch(AdError{NOT_READY, "no rewarded video is available"});
        return;
    }
    if (std::string failure = Open(REWARDED_VIDEO_TEMPLATE, AD_UNIT::REWARDED_VIDEO, placementName);
        !failure.empty()) {
        events.RewardedVideoShowFailed.Dispatch(AdError{SHOW_FAILED, failure});
        return;
    }
    events.RewardedVideoOpened.Dispatch();
}

// The members change only after every check has passed, so a failure leaves the previous state
// untouched.
std::string HouseAdService::Open(std::string_view templateName, AD_UNIT unit, const std::string& placementName) {
    if (popup) return "another ad is showing";
    if (FlagSetting("houseAdsShowFails", false)) return "showing fails (houseAdsShowFails is true)";
    Engine::World* world = Engine::World::Current();
    if (!world) return "there is no scene to show it in";
    const Engine::Template* layout = Engine::TemplateLibrary::Load(templateName);
    Engine::SceneObject* root = layout ? layout->Instantiate(*world) : nullptr;
    if (!root) return fmt::format("the popup '{}' cannot be built", templateName);
    HouseAdPopup* shown = root->GetComponent<HouseAdPopup>();
    if (!shown) {
        // The layout is already in the world by now and would stay there with nothing to close it.
        Engine::Destroy(root);
        return fmt::format("the popup '{}' has no HouseAdPopup", templateName);
    }
    // An interstitial gets no completion callback, because finishing one earns nothing.
    if (unit == AD_UNIT::REWARDED_VIDEO) shown->onCompleted = [this] { Completed(); };
    shown->onClosed = [this] { Closed(); };
    popup = shown;
    shownUnit = unit;
    shownPlacement = placementName;
    return {};
}

// The popup knows nothing of placements, so the name comes from what Open stored.
void HouseAdService::Completed() {
    events.RewardedVideoRewarded.Dispatch(AdPlacement{shownPlacement, TextSetting("houseAdsRewardName", "reward"),
                                                      NumberSetting("houseAdsRewardAmount", 1)});
}

void HouseAdService::Closed() {
    // The slot is freed before the event, so a listener can open the next ad from inside it.
    popup = nullptr;
    if (shownUnit == AD_UNIT::INTERSTITIAL) events.InterstitialClosed.Dispatch();
    else events.RewardedVideoClosed.Dispatch();
}

}  // namespace Vorlund::Ads
