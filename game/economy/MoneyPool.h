#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/visual/Text.h"

namespace Vorlund::Brackwater {

// Rolling money counters, and the pool of coins a slot flight may leave behind.
class MoneyPool {
public:
    MoneyPool() = delete;

    // Steps of a rolling counter.
    static constexpr int32_t simulateTextCount = 10;

    // Rolls `text` from startValue to finishValue over `time` seconds after `delay`, on the
    // root controller (Config::routineRunner). Without a runner, or while it is inactive, the text
    // shows finishValue at once and 0 is returned. A text that vanishes meanwhile is skipped.
    static Engine::RoutineId SimulateText(Engine::Text* text, int32_t startValue, int32_t finishValue, float time,
                                          float delay);
    // Ends a roll SimulateText started; 0 and ended rolls are ignored.
    static void StopSimulateText(Engine::RoutineId roll);

    // Destroys every pooled coin and drops the pool; nothing happens without one.
    static void CleanPool();

    // A pooled coin flight: the coins kept for reuse and where they fly.
    static inline std::optional<std::vector<Engine::Ref<Engine::SceneObject>>> stack;
    static inline Engine::Vector3 startPoint{};
    static inline Engine::Vector3 finishPoint{};
    static inline Engine::Ref<Engine::SceneObject> container;
    static constexpr int32_t simulateFlyingCount = 5;
    static constexpr float simulateTime = 2.0f;

private:
    static Engine::Routine Roll(Engine::Ref<Engine::Text> text, int32_t startValue, int32_t finishValue, float time,
                                float delay);
};

}  // namespace Vorlund::Brackwater
