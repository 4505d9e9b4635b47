#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/types/MoneyFlyingInfo.h"

namespace Vorlund::Brackwater {

// Serves MoneyFlyingEvent: a burst of coins that fly from where money was won to the money
// display. One lives in the game scene.
class EffectManager final : public Engine::Component {
public:
    static constexpr float DELAY_BEFORE_DESTROY = 0.5f;  // seconds a coin stays after its flight
    // Burst directions; the last two are equal.
    static constexpr std::array<Engine::Vector3, 8> randomVectors{{
        {-2, -2, 0}, {-2, 2, 0}, {-2.5f, 0, 0}, {2.5f, 0, 0}, {0, -2.5f, 0}, {0, 2.5f, 0}, {2, -2, 0}, {2, -2, 0}}};
    // Cursor into randomVectors; bursts continue where the last one stopped.
    static inline int32_t i = 0;

    std::string coinTemplate;  // template of one coin
    Engine::Ref<Engine::SceneObject> container;
    Engine::Ref<Engine::SceneObject> destinationMoney;
    Engine::Ref<Engine::SceneObject> target;
    Engine::Vector3 finishPosition{};
    // World length of one unit of randomVectors: 1 for coins in the world, 100 for coins on an
    // interface canvas (reference pixels).
    float unitLength = 1.0f;

    // The next burst offset, in units of unitLength.
    static Engine::Vector3 NextOffset();

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMoneyFlying(const std::shared_ptr<const MoneyFlyingInfo>& info);
    Engine::Routine Burst(std::shared_ptr<const MoneyFlyingInfo> info);
    void LaunchDouble(const MoneyFlyingInfo& info);
    void LaunchStraight(const MoneyFlyingInfo& info);
    // A coin at `start`, or null when the template cannot be made.
    Engine::SceneObject* CreateCoin(Engine::Vector3 start);
    Engine::Vector3 Destination();
    Engine::Routine DestroyAfter(Engine::Ref<Engine::SceneObject> coin, float seconds);
};

}  // namespace Vorlund::Brackwater
