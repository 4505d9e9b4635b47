#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

class Case31Con;
class TapHint;

// The great clock: it ticks half a degree a second, and each tap turns it ten degrees on;
// a full circle of the long hand ends the scene. It sits on the clock, so hiding the clock
// ends its ticking.
class Clock31 final : public Engine::Component {
public:
    static constexpr float TICK_ANGLE = 0.5f;
    static constexpr float TICK_PERIOD = 1.0f;
    static constexpr float TAP_ANGLE = 10.0f;
    static constexpr float FULL_CIRCLE = 360.0f;
    static constexpr float HINT_AT = 5.0f;
    static constexpr float SHORT_START = 120.0f;  // the clock's start time
    static constexpr float LONG_START = 90.0f;

    Engine::Ref<Engine::SceneObject> shortPoint;
    Engine::Ref<Engine::SceneObject> longPoint;
    Engine::Ref<Case31Con> case31Com;
    Engine::Ref<TapHint> tap;

    float RotateAngle() const { return rotateAngle; }

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    Engine::Routine Tick();
    void HintIfUntapped();
    void Turn(float angle);
    void Check();

    float rotateAngle = 0;
    bool tapped = false;
};

}  // namespace Vorlund::Brackwater
