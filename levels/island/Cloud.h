#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Vorlund::Engine {
class Camera;
}

namespace Vorlund::Brackwater {

class Case34Controller;

// A cloud of the rain quiz, dragged by the player. Only the main cloud counts its overlaps:
// touching all TOTAL others brings the rain.
class Cloud final : public Engine::Component {
public:
    static constexpr int TOTAL = 4;

    Engine::Ref<Engine::Camera> stickCam;
    Engine::Ref<Case34Controller> case34;
    bool isMain = false;

    int TouchCount() const { return touchCount; }

    void Bind(Engine::Binder& b) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

private:
    Engine::Camera* View() const;
    Engine::Vector3 PointerWorld(const Engine::PointerEvent& event) const;

    int touchCount = 0;
    Engine::Vector3 offset;
    float screenDepth = 0;
};

}  // namespace Vorlund::Brackwater
