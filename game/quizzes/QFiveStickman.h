#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Engine {
class Camera;
}

namespace Vorlund::Brackwater {

// The hero in the middle of the ring: turns towards each tap on a policeman and fires.
class QFiveStickman final : public Engine::Component {
public:
    static constexpr float FLASH_TIME = 0.2f;
    static constexpr int FLASHES = 3;
    static constexpr float FACING_OFFSET = 90.0f;

    Engine::Ref<Engine::Camera> stickCam;  // the main camera when left out
    Engine::Ref<Engine::SceneObject> stickBullet;
    bool isFinished = false;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFire();
    Engine::Routine Flash();

    bool listening = false;
};

}  // namespace Vorlund::Brackwater
