#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace Vorlund::Brackwater {

// A reward label: writes its amount into the text on its object.
class AchievementReward final : public Engine::Component {
public:
    int32_t rewardAmount = 10;

    void Bind(Engine::Binder& b) override;
    void Start() override;

    void Show(int32_t amount);
};

}  // namespace Vorlund::Brackwater
