/*
 * Declares a level component that plays one animation and has a single outcome, moving on.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// On the fishing boat the hero casts the net over the side.
class UseNet final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    // Counted from Start, not from the end of the animation.
    static constexpr float NEXT_TIME = 3.0f;

    // Start and ListAnimations both read this field, so the listed name stays the one played, even
    // when Bind replaces the default.
    std::string throwNetAnim = "cast_net";

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(0)); }

private:
    Engine::Routine Cast();
};

}  // namespace Vorlund::Brackwater
