#pragma once
#include "engine/core/Component.h"

namespace Vorlund::Brackwater {

// A tap target that opens the achievements over its window.
class GoArchivement final : public Engine::Component {
public:
    void Tap();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void Bind(Engine::Binder& b) override;
};

}  // namespace Vorlund::Brackwater
