#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace Vorlund::Brackwater {

// A pile of leaves to dive into: a tap on it goes on with the item the template names.
class PileItem final : public Engine::Component {
public:
    int32_t direction = 0;

    void Bind(Engine::Binder& b) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
};

}  // namespace Vorlund::Brackwater
