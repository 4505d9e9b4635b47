#pragma once
#include "engine/core/Component.h"

namespace Vorlund::Brackwater {

// A tap target hidden in a scene: finding it grants the WHERE_AM_I achievement.
class WhereAmI final : public Engine::Component {
public:
    void Tap();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void Bind(Engine::Binder& b) override;
};

}  // namespace Vorlund::Brackwater
