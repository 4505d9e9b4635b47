#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "framework/types/GameEnums.h"

namespace Vorlund::Brackwater {

// A request for a coin burst.
class MoneyFlyingInfo {
public:
    static constexpr float DEFAULT_TIME = 0.6f;

    MoneyFlyingInfo(Engine::Vector3 startPosition, int32_t spawnCount, MOVING_STYLE movingStyle)
        : StartPosition(startPosition), SpawnCount(spawnCount), MovingStyle(movingStyle) {}

    void SetTime(float seconds) { Time = seconds; }

    Engine::Vector3 StartPosition;  // world position where the coins appear
    int32_t SpawnCount;             // 0 or less asks for no burst
    MOVING_STYLE MovingStyle;
    float Time = DEFAULT_TIME;  // flight time of each coin, seconds
};

}  // namespace Vorlund::Brackwater
