#include "game/economy/MoneyPool.h"

#include <string>

#include "engine/core/World.h"
#include "game/flow/Config.h"

namespace Vorlund::Brackwater {

namespace {

void Show(const Engine::Ref<Engine::Text>& text, int32_t value) {
    if (text) text->text = std::to_string(value);
}

}  // namespace

Engine::RoutineId MoneyPool::SimulateText(Engine::Text* text, int32_t startValue, int32_t finishValue, float time,
                                          float delay) {
    Engine::Component* runner = Config::routineRunner.Get();
    // A runner that cannot run routines now would leave the text short of the value.
    if (!runner || !runner->IsActiveAndEnabled()) {
        Show(text, finishValue);
        return 0;
    }
    return runner->StartRoutine(Roll(text, startValue, finishValue, time, delay));
}

void MoneyPool::StopSimulateText(Engine::RoutineId roll) {
    if (roll == 0) return;
    if (Engine::Component* runner = Config::routineRunner.Get()) runner->StopRoutine(roll);
}

Engine::Routine MoneyPool::Roll(Engine::Ref<Engine::Text> text, int32_t startValue, int32_t finishValue, float time,
                                float delay) {
    if (delay > 0) co_await Engine::Wait(delay);
    const float stepTime = time / simulateTextCount;
    // The step is truncated first, so an odd difference ends short and the last step jumps.
    const auto valueStep = static_cast<float>((finishValue - startValue) / simulateTextCount);
    for (int32_t k = 1; k <= simulateTextCount; ++k) {
        Show(text, static_cast<int32_t>(static_cast<float>(startValue) + valueStep * static_cast<float>(k)));
        co_await Engine::Wait(stepTime);
    }
    Show(text, finishValue);
    co_await Engine::NextFrame();
}

void MoneyPool::CleanPool() {
    if (!stack) return;
    for (const auto& coin : *stack)
        if (coin) Engine::Destroy(coin.Get());
    stack.reset();
}

}  // namespace Vorlund::Brackwater
