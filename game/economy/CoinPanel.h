#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/visual/Text.h"

namespace Vorlund::Brackwater {

// The money display: the balance beside a heart, rolled up or down when it changes.
class CoinPanel final : public Engine::Component {
public:
    static constexpr float HEART_SCALE = 1.2f;
    static constexpr float HEART_PULSE_TIME = 0.3f;  // seconds each way

    Engine::Ref<Engine::Text> moneyText;
    Engine::Ref<Engine::SceneObject> heartObject;
    int32_t oldMoney = 0;  // the balance shown last, kept across enable cycles

    void Bind(Engine::Binder& b) override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void OnChangeMoney(int32_t money);
    void OnScaleTheHeart();

private:
    Engine::RoutineId roll = 0;
    Engine::Vector3 heartScale{1, 1, 1};  // the heart's own size, where every pulse ends
};

}  // namespace Vorlund::Brackwater
