#pragma once
#include "engine/core/Component.h"

namespace Vorlund::Brackwater {

// A tap target in a case scene that leaves for the prison introduction.
class StartGame final : public Engine::Component {
public:
    void Tap();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void Bind(Engine::Binder& b) override;
};

}  // namespace Vorlund::Brackwater
