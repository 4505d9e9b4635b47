#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// The mask lying in the scene: tapping it takes it and goes on with its item.
class MaskItem final : public Engine::Component, public ILevelOutcomes {
public:
    static constexpr int32_t ITEM = 2;

    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(ITEM)); }
    void OnPointerDown(const Engine::PointerEvent& event) override;
};

}  // namespace Vorlund::Brackwater
