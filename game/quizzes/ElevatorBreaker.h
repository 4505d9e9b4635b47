#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Brackwater {

class BrokenButton;
class ElevatorQuiz;

// The elevator's power switch; a tap flips it. Power back on over a repaired button wins.
class ElevatorBreaker final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> offBreaker;
    Engine::Ref<Engine::SceneObject> onBreaker;
    Engine::Ref<ElevatorQuiz> elevatorQuiz;
    Engine::Ref<BrokenButton> brokenButton;
    bool isOn = true;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    void ShowState();
};

}  // namespace Vorlund::Brackwater
