#pragma once
#include "engine/core/Component.h"

namespace Vorlund::Brackwater {

// A hidden secret in a scene: a tap on it, not through a control over it, earns the second
// secret achievement.
class Secret2Detect final : public Engine::Component {
public:
    void OnPointerDown(const Engine::PointerEvent& event) override;
};

}  // namespace Vorlund::Brackwater
