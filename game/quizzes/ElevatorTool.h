#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Vorlund::Engine {
class Camera;
}

namespace Vorlund::Brackwater {

// A tool of the elevator quiz that the player drags onto the broken button.
class ElevatorTool final : public Engine::Component {
public:
    int32_t toolIndex = 0;
    Engine::Ref<Engine::Camera> stickCam;  // the main camera when not set

    void Bind(Engine::Binder& b) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;

private:
    Engine::Camera* View() const;
    Engine::Vector3 PointerWorld(const Engine::PointerEvent& event) const;

    float mZCoord = 0;
    Engine::Vector3 mOffset{};
};

}  // namespace Vorlund::Brackwater
