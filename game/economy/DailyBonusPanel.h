#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

// The "DailyBonus" popup: the five day tiles with today's highlighted and the earlier ones
// ticked, the claim button, and after a claim the highlighted prize of the spin and unlock
// days before it closes (money closes it at once: its coins fly instead).
class DailyBonusPanel final : public Engine::Component {
public:
    static constexpr float HIGHLIGHT_DAILY_BONUS_REWARD_IN_SECONDS = 2;

    Engine::Ref<Engine::SceneObject> popup;            // the panel's content
    Engine::Ref<Engine::SceneObject> rewardContainer;  // where the highlight appears
    std::string rewardHighlightTemplate;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnDestroy() override;

    // The claim button.
    void Claim();

private:
    void OnInitDailyBonusPanel(int32_t step);
    void OnDailyBonusReward(int32_t step);
    Engine::Routine HighlightReward(int32_t step);
};

}  // namespace Vorlund::Brackwater
