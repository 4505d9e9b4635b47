#pragma once
#include "engine/core/Component.h"

namespace Vorlund::Brackwater {

// A hidden secret in a scene: a tap on it earns the first secret achievement.
class Secret1Detect final : public Engine::Component {
public:
    void OnPointerDown(const Engine::PointerEvent& event) override;
};

}  // namespace Vorlund::Brackwater
