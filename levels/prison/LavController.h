#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// The sink gurgles, overflows and swallows the hero; the case goes on by itself.
class LavController final : public Engine::Component, public ILevelOutcomes {
public:
    static constexpr float POP_AT = 1.2f;
    static constexpr float OVERFLOW_AFTER = 0.8f;
    static constexpr float LEAVE_AFTER = 1.0f;

    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(0)); }

private:
    Engine::Routine Overflow();
};

}  // namespace Vorlund::Brackwater
