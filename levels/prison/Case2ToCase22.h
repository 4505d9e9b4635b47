#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// The hero shrinks into the sewer pipe; the case goes on once he is gone.
class Case2ToCase22 final : public Engine::Component, public ILevelOutcomes {
public:
    static constexpr float SHRINK_AT = 3.0f;
    static constexpr float SHRINK_TIME = 4.0f;
    static constexpr float LEAVE_AFTER = 4.5f;

    Engine::Ref<Engine::SceneObject> stickManObj;

    void Bind(Engine::Binder& b) override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(0)); }
    void Start() override;

private:
    Engine::Routine IntoThePipe();
};

}  // namespace Vorlund::Brackwater
