#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace Vorlund::Brackwater {

// The mask lying in the scene: tapping it takes it and goes on with its item.
class MaskItem final : public Engine::Component {
public:
    static constexpr int32_t ITEM = 2;

    void OnPointerDown(const Engine::PointerEvent& event) override;
};

}  // namespace Vorlund::Brackwater
