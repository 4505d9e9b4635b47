#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Brackwater {

class ElevatorBreaker;
class ElevatorQuiz;

// The elevator's broken call button: the target the tools are dragged onto.
class BrokenButton final : public Engine::Component {
public:
    static constexpr int32_t RIGHT_TOOL_INDEX = 1;

    Engine::Ref<ElevatorBreaker> elevatorBreaker;
    Engine::Ref<ElevatorQuiz> elevatorQuiz;
    bool isOk = false;

    void ShowSuccess();
    void ShowFail();

    void Bind(Engine::Binder& b) override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Vorlund::Brackwater
