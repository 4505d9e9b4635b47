#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// The hero fires a flare from the window; the smoke of the shot trails off to the right
// and a boat answers.
class ShootingFlare final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    static constexpr float SMOKE_TIME = 1.0f;
    static constexpr float NEXT_TIME = 2.0f;
    static constexpr float SMOKE_OFFSET_X = 10.0f;  // world units, not scaled

    std::string shootingFlareAnim = "shoot";
    // An optional effect template; its copy is made a child of this object.
    std::string smokeBulletEffect;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(0)); }

private:
    Engine::Routine Shoot();
};

}  // namespace Vorlund::Brackwater
