#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/visual/Text.h"

namespace Vorlund::Brackwater {

// Drives the engine showcase: the stick man walks to and fro, the sign pulses, and the
// button makes the police officer fire and counts the taps.
class ShowcaseDirector : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> stickMan;
    Engine::Ref<Engine::SceneObject> sign;
    Engine::Ref<Engine::SkeletonAnimation> police;
    Engine::Ref<Engine::Text> counter;
    float walkSpeed = 1.5f;
    float walkRange = 2.5f;

    int Taps() const { return taps; }
    void Tap();

    void Bind(Engine::Binder& b) override;
    void Start() override;

private:
    Engine::Routine Walk();
    int taps = 0;
};

}  // namespace Vorlund::Brackwater
