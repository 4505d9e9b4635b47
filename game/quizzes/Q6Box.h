#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

// The power bar of the timing jump quiz: its level sweeps 0 → 100 → 0 at SPEED, and a tap
// while the level is inside the stage's window (both ticks included) is a right one. The bar
// stops at the tap and tells the quiz through Q6TapRight or Q6TapWrong.
class Q6Box final : public Engine::Component {
public:
    static constexpr float SPEED = 100;  // level units per second: one sweep a second
    static constexpr int32_t MAX_LEVEL = 2;

    Engine::Ref<Engine::SceneObject> ObjProgress;  // the fill, scaled along x
    Engine::Ref<Engine::SceneObject> ObjMin, ObjMax;
    float MAX_POSITION = 6.54f;  // local x of a tick at level 100
    float MAX_PROGRESS = 108;    // x scale of the fill at level 100
    std::vector<int32_t> levelData{30, 20, 10};  // window width per stage

    int32_t Level = 0;
    float progress = 0;
    float minProgress = 0, maxProgress = 0;
    bool IsRunnable = true;

    // False once the last stage is over; otherwise the next stage starts.
    bool IncrementLevel();
    void TapRight();
    void TapWrong();
    void MakeRunnableAgain() { IsRunnable = true; }
    void Init();

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    void UpdateLevel();
    void PlaceTick(Engine::SceneObject* tick, float level) const;
    void RestartSweep();
    Engine::Routine Sweep();

    Engine::RoutineId sweep = 0;
};

}  // namespace Vorlund::Brackwater
