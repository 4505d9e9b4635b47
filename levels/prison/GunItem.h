#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace Vorlund::Brackwater {

// The gun lying in the scene: tapping it takes it and goes on with its item.
class GunItem final : public Engine::Component {
public:
    static constexpr int32_t ITEM = 1;

    void OnPointerDown(const Engine::PointerEvent& event) override;
};

}  // namespace Vorlund::Brackwater
