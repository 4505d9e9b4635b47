#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

class ReelDrum;
class SlotMachineControl;

// One reel of the slot machine. On StartRotating it turns its strip a whole number of
// symbols chosen so that it lands on its entry of the drawn result, overshoots a little,
// springs back and reports the symbol it shows to the machine.
class Row final : public Engine::Component {
public:
    static constexpr float OVER_PASS = 0.5f;
    static constexpr float ROTATING_SPEED = 80;
    static constexpr float SPRING_TIME = 0.5f;      // seconds from the slow point to the report
    static constexpr float STOP_SOUND_TIME = 0.375f;
    static constexpr int32_t START_VALUE = 2;  // the symbol shown at startPosition

    int32_t index = 0;
    Engine::Ref<SlotMachineControl> slotController;
    Engine::Ref<ReelDrum> drum;

    int32_t CurValue = START_VALUE;  // symbol shown; kept between spins
    int32_t moveStep = 4;
    int32_t setCount = 4;
    int32_t itemCount = 4;
    float deltaDistance = 2;
    int32_t rotateCount = 20;
    float moveUnit = 0.5f;
    float unitDistance = 2;
    float startPosition = 0;  // strip position (local units) where START_VALUE shows
    float lowPosition = -8;   // one loop of the strip below startPosition
    bool rowStopped = true;

    // The window hands its reel measures over before the first spin.
    void Configure(int32_t moveStep, int32_t setCount, float deltaDistance, int32_t rotateCount);
    // Symbols the next spin travels to land on `target`; `single` for a lever spin.
    int32_t SymbolsToTravel(int32_t target, bool single) const;
    // The strip's position: down from startPosition by up to one loop.
    float Position() const { return position; }

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void StartRotating(const std::vector<int32_t>& result);
    Engine::Routine Rotate(int32_t target);
    // Moves the strip by `distance` (positive is down), wrapping every loop.
    void MoveDown(float distance);
    void ShowPosition(float blur = 0);

    float position = 0;
};

}  // namespace Vorlund::Brackwater
