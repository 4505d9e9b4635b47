#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/choices/TapType.h"
#include "game/flow/Config.h"

namespace Vorlund::Engine {
class Text;
}
namespace Vorlund::Ads {
class IronSourceAdManager;
}

namespace Vorlund::Brackwater {

// The panel of the game scene that a passed case shows: the reward, paid with a coin burst
// on claim, tripled after a video; a store-rating dialog; home, map, achievements and a
// restart of the first chapter.
class SuccessPanel final : public Engine::Component {
public:
    static inline const std::array<std::string, 3> RATING_CONTENT{
        "Do you like this game?", "Would you like to rate it 5 stars?", "We really appreciate your help"};
    static constexpr float UNIT = 100.0f;  // canvas pixels per world unit
    static constexpr float SLIDE_HEIGHT = 30.0f * UNIT;
    static constexpr float RATING_DELAY = 2.0f;
    static constexpr float PAYOUT_STEP = 0.5f;  // coins fly, money lands, buttons change
    static constexpr float REWARD_COUNT_TIME = 1.5f;
    static constexpr int32_t PAYOUT_COINS = 12;
    static constexpr const char* STORE_ADDRESS_SETTING = "storeAddress";

    std::string SuccessCaseId;
    int32_t CurrentReward = 0;
    int32_t curRatingContentId = 0;
    bool hasWatchVideo = false;
    TAP_TYPE saveType = TAP_TYPE::NOTHING;
    bool isBlocking = false;  // a payout is running
    float animateTime = 0.5f;
    // Taken from the scale of the moment the panel is made.
    Engine::Vector3 deltaVector{6 * UNIT * Config::LOCAL_SCALE, 0, 0};
    Engine::Vector3 nextDeltaVector{0, 5 * UNIT * Config::LOCAL_SCALE, 0};
    Engine::Vector3 originClaimPos{}, originClaimVideoPos{}, originNextPos{};
    bool firstInit = false;

    // What slides in: the panel under the canvas that holds the component (a canvas draws
    // its children where they lie relative to it, so moving the canvas itself shows nothing).
    Engine::Ref<Engine::SceneObject> body;
    Engine::Ref<Engine::Text> rewardText;
    Engine::Ref<Engine::SceneObject> claimButton, claimVideoButton, nextButton;
    Engine::Ref<Engine::SceneObject> below, above;
    Engine::Ref<Engine::SceneObject> dotObject;
    Engine::Ref<Engine::SceneObject> ratingObject;
    Engine::Ref<Engine::Text> ratingText;
    Engine::Ref<Engine::SceneObject> yesNoGroup;

    // Buttons.
    void Claim();
    void Next();
    void ClaimVideo();
    void GoHome();
    void OpenMap();
    void OpenArchivement();
    void OpenRetryFromStart();
    void TapYes();
    void CloseRating();

    bool IsBlocking() const { return isBlocking; }

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ads::IronSourceAdManager& IronSource();
    void Listen();
    void StopListening();
    void RecordPositions();
    void RestorePositions();
    Engine::Routine OpenRating();
    void ShowRatingPage(int32_t page);
    void ShowClaimButtons();
    Engine::SceneObject* Body() const;

    void Payout();
    Engine::Routine PayoutRoutine();
    void OnVideoReward();

    void ActAfterInterstitial(TAP_TYPE type);
    bool IsInterstitialDue();
    void RunSavedAction();
    void RunAction(TAP_TYPE type);

    void ShowDot();
    void HideDot();

    Ads::IronSourceAdManager* ironSource = nullptr;
    Engine::Vector3 originPanelPos{};
};

}  // namespace Vorlund::Brackwater
