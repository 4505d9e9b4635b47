#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/visual/Image.h"
#include "engine/visual/Text.h"
#include "framework/types/AchievementData.h"

namespace Vorlund::Brackwater {

class AchievementBar;

// One achievement's row: in the achievements window, where its reward is claimed and its
// hints are opened, or as the earned-achievement popup (forPresent).
class AchievementItem final : public Engine::Component {
public:
    static constexpr int32_t CLAIM_COINS = 6;
    static constexpr float CLAIM_DELAY = 0.5f;  // seconds from the tap to the payout
    static constexpr Engine::Color GOT_LOGO{1, 1, 1, 1};
    static constexpr Engine::Color NOT_GOT_LOGO{0.2f, 0.2f, 0.2f, 1};

    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> desc;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Image> logoImage;
    Engine::Ref<Engine::SceneObject> titleObj;
    Engine::Ref<Engine::SceneObject> rewardObj;  // the reward badge, shown while there is one to earn
    int32_t rewardAmount = 10000;
    // This row's copy of the content; a levelled row loads its current level into it.
    std::shared_ptr<AchievementData> data;
    Engine::Ref<AchievementBar> bar;
    ARCHIVE_TYPE type = ARCHIVE_TYPE::BACKDOOR_ENDING;
    bool forPresent = true;
    bool isClaiming = false;

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // The row's tap: claims a finished reward, else opens the hints.
    void HandleTap();
    void RefreshView();
    // Catches up the stored level when the counter has gone past a claimed level.
    void RefreshLevelInfo();
    // After a claim: the next level, if any.
    void UpdateLevel();
    // Scale and opacity of the popup row, 0 to 1.
    void UpdateProgress(float p);

    // 1 once the achievement is got, else the stored progress.
    float Progress() const;

private:
    Engine::Routine ClaimAfterDelay();
    void FinishClaim();
    void ShowTexts();

    int32_t claimingReward = 0;
};

}  // namespace Vorlund::Brackwater
