#pragma once
#include "engine/core/Component.h"

namespace Vorlund::Engine {

// Idle life for an interface object while it shows: it grows to `scale` times its size and
// back, over and over (a button asking to be pressed, a hint, a speech bubble).
class Pulse final : public Component {
public:
    float scale = 1.06f;
    float period = 1.2f;  // seconds for growing and shrinking back
    float delay = 0;      // seconds before the first pulse, each time it shows

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Bind(Binder& b) override;

private:
    float restScale_ = 1;
};

}  // namespace Vorlund::Engine
