/*
 * Turns one reel to a symbol that is settled before it moves. StartRotating takes this reel's
 * entry of the result, SymbolsToTravel converts it into a distance, and Rotate runs that distance,
 * springs back and reports to the machine. Position falls as the strip moves down and wraps after
 * a full loop, and ShowPosition hands it to the drum in symbols.
 */
#include "game/economy/Row.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/economy/ReelDrum.h"
#include "game/economy/SlotMachineControl.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

TOLLYBROOK_COMPONENT(Row);

void Row::Bind(Engine::Binder& b) {
    b.Field("index", index);
    b.Field("slotController", slotController);
    b.Field("drum", drum);
}

void Row::Configure(int32_t step, int32_t count, float distance, int32_t rotations) {
    // At least 1, as moveStep is divided by below; setCount needs the same for the modulos.
    moveStep = std::max(1, step);
    setCount = itemCount = std::max(1, count);
    deltaDistance = distance;
    rotateCount = rotations;
    moveUnit = deltaDistance / static_cast<float>(moveStep);
    unitDistance = deltaDistance;
    lowPosition = startPosition - deltaDistance * static_cast<float>(setCount);
}

void Row::Awake() {
    position = startPosition;
    Signals::Get<Brackwater::StartRotating>().AddListener(this, &Row::StartRotating);
    ShowPosition();
}

void Row::OnDestroy() { Signals::Get<Brackwater::StartRotating>().RemoveListener(this, &Row::StartRotating); }

int32_t Row::SymbolsToTravel(int32_t target, bool single) const {
    const int32_t turns = single ? rotateCount * 4 + 4 : 12;
    // Later reels travel one more loop per index and so stop later. With rotateCount 20, setCount
    // 4, target 1, CurValue 2 and index 1, a lever spin travels 84 + 1 - 2 + 4 = 87, and (2 + 87)
    // % 4 is 1. This needs turns to be a multiple of setCount.
    return turns + target % setCount - CurValue + setCount * index;
}

void Row::StartRotating(const std::vector<int32_t>& result) {
    int32_t target = index >= 0 && static_cast<std::size_t>(index) < result.size() ? result[index] : -1;
    if (target < 0) target = Engine::Random::Range(0, setCount);
    StartRoutine(Rotate(target));
}

Engine::Routine Row::Rotate(int32_t target) {
    rowStopped = false;
    const SlotMachineControl* machine = slotController.Get();
    const int32_t symbols = SymbolsToTravel(target, machine && machine->slotState == SLOT_STATE::SINGLE_ROTATE);
    // For 87 symbols of 2 units this is 174.5, about 4.4 seconds at 0.5 * 80 units per second.
    const float slowPoint = unitDistance * static_cast<float>(symbols) + OVER_PASS;
    // The last step stops at the slow point however long the frame was, so the strip always
    // shows the symbol that is counted and paid.
    for (float travelled = 0; travelled < slowPoint;) {
        const float step = std::min(Engine::Time::DeltaTime() * moveUnit * ROTATING_SPEED, slowPoint - travelled);
        MoveDown(step);
        travelled += step;
        if (travelled < slowPoint) co_await Engine::NextFrame();
    }
    CurValue = ((CurValue + symbols) % setCount + setCount) % setCount;

    const float from = position;
    bool stopSounded = false;
    for (float t = 0;;) {
        co_await Engine::NextFrame();
        t += Engine::Time::DeltaTime();
        const float x = std::clamp(2 * t, 0.0f, 1.0f);
        // Eases back up by OVER_PASS, slow at both ends: half of it is done at t = 0.25, all of it
        // at 0.5, when SPRING_TIME ends the loop.
        position = std::min(startPosition, from + OVER_PASS * x * x * (3 - 2 * x));
        ShowPosition();
        if (!stopSounded && t >= STOP_SOUND_TIME) {
            stopSounded = true;
            Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::SLOT_STOP);
        }
        if (t >= SPRING_TIME) break;
    }
    // Exactly on the symbol's rest, free of the rounding of the frames.
    position =
        startPosition - unitDistance * static_cast<float>(((CurValue - START_VALUE) % setCount + setCount) % setCount);
    ShowPosition();
    rowStopped = true;
    // Reported last, because the final reel's report makes the machine judge the whole spin.
    if (SlotMachineControl* control = slotController.Get()) control->AddFinishCount(index, CurValue);
}

void Row::MoveDown(float distance) {
    position -= distance;
    const float loop = startPosition - lowPosition;
    // The small addition makes a strip exactly at lowPosition wrap too: -8 becomes 0, and -17 goes
    // up two loops to -1.
    if (loop > 0 && position <= lowPosition) position += loop * std::ceil((lowPosition - position) / loop + 1e-6f);
    ShowPosition(1);  // at full speed the symbols smear
}

void Row::ShowPosition(float blur) {
    if (ReelDrum* view = drum.Get()) view->Show((startPosition - position) / unitDistance, blur);
}

}  // namespace Vorlund::Brackwater
