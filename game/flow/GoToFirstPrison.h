#pragma once
#include "engine/core/Component.h"

namespace Vorlund::Brackwater {

// A tap target that leaves for the first chapter.
class GoToFirstPrison final : public Engine::Component {
public:
    void Tap();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void Bind(Engine::Binder& b) override;
};

}  // namespace Vorlund::Brackwater
