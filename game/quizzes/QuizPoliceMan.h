#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Engine {
class Camera;
}

namespace Vorlund::Brackwater {

class PoliceQuiz;

// One policeman of the ring: keeps facing the hero, drops out when tapped in play, and fires
// (its first child is the muzzle flash) when time runs out.
class QuizPoliceMan final : public Engine::Component {
public:
    static constexpr float FACING_OFFSET = 80.0f;  // degrees between the drawing's axis and its aim

    Engine::Ref<Engine::Camera> stickCam;  // the main camera when left out
    Engine::Ref<Engine::SceneObject> stickman;
    Engine::Ref<PoliceQuiz> mainQuiz;
    bool IsALive = false;
    bool IsStart = false;

    void Shot();

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    Engine::Routine FaceHero();
    void TurnToHero();
};

}  // namespace Vorlund::Brackwater
