#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

class MouseEyeCom;
class StickManEyeCom;

// Eye to eye in the dark corridor: the hero's eyes, then the rat's, then the hero's fright.
class EyeCom final : public Engine::Component, public ILevelOutcomes {
public:
    static constexpr float EYE_PAUSE = 3.0f;
    static constexpr float LAST_LOOK = 2.0f;

    Engine::Ref<StickManEyeCom> stickManEye;
    Engine::Ref<MouseEyeCom> mouseEye;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(0)); }

private:
    Engine::Routine EyeToEye();
};

}  // namespace Vorlund::Brackwater
