#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/choices/TapType.h"

namespace Vorlund::Engine {
class Text;
}
namespace Vorlund::Ads {
class IronSourceAdManager;
struct AdPlacement;
}

namespace Vorlund::Brackwater {

class HintTextCom;

// The panel of the game scene that a fail shows: it takes a life, stamps the fail picture
// in and offers the ways on (retry with a life or a video, home, map, achievements). Each
// showing is a fresh appearance with at most one interstitial.
class FailPanel final : public Engine::Component {
public:
    static constexpr float STAMP_DELAY = 0.2f;  // before the fail picture is stamped in

    std::string FailCase;   // set by the controller before showing
    int32_t rewardMoney = 1;  // lives a retry video gives back
    bool hasWatchVideo = false;
    TAP_TYPE saveType = TAP_TYPE::NOTHING;

    Engine::Ref<Engine::Text> captionText, uniqueFail, totalFail, moneyText;
    Engine::Ref<Engine::SceneObject> failImageObject;
    Engine::Ref<HintTextCom> hintText;
    Engine::Ref<Engine::SceneObject> dotObject;

    void UpdateCaption(const std::string& caption);
    void UpdateRewardMoney(int32_t reward);

    // Buttons.
    void TryAgainMoney();
    void TryAgainVideo();
    void GoHome();
    void OpenMap();
    void OpenArchivement();
    void WatchVideo();
    // The fail picture's stamp has hit the panel.
    void StampLanded();

    void Bind(Engine::Binder& b) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ads::IronSourceAdManager& IronSource();
    void Listen();
    void StopListening();
    Engine::Routine Stamp();

    // Runs the action now, or holds it back behind a fail interstitial when one is due.
    void ActAfterInterstitial(TAP_TYPE type);
    bool IsInterstitialDue();
    void RunSavedAction();
    void RunAction(TAP_TYPE type);
    void ActMap();
    void ActAchievement();
    void ActHome();

    void OnRewardedRetry(const Ads::AdPlacement& placement);
    void ShowDot();
    void HideDot();
    void ShowTotalFail(int32_t count);

    Ads::IronSourceAdManager* ironSource = nullptr;
};

}  // namespace Vorlund::Brackwater
