#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/visual/Image.h"
#include "engine/visual/Text.h"

namespace Vorlund::Brackwater {

// The highlighted prize of a daily bonus step: its picture and caption before a turning glow.
class RewardController final : public Engine::Component {
public:
    static constexpr float ROTATION_SPEED = 20;  // degrees per second

    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Image> item;
    Engine::Ref<Engine::Text> caption;
    std::string rewardSpin_1;
    std::string rewardSpin_4;
    std::string rewardAllItem_5;
    std::string captionSpin_1;
    std::string captionSpin_4;
    std::string captionAllItem_5;

    void Bind(Engine::Binder& b) override;
    void Update() override;
    // The prize of step 1, 4 or 5; other steps change nothing.
    void SetReward(int32_t step);
};

}  // namespace Vorlund::Brackwater
