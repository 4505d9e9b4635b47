#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// A pile of leaves to dive into: a tap on it goes on with the item the template names.
class PileItem final : public Engine::Component, public ILevelOutcomes {
public:
    int32_t direction = 0;

    void Bind(Engine::Binder& b) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(direction)); }
};

}  // namespace Vorlund::Brackwater
