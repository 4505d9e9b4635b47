#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// The washing machine starts with the hero in the drum and spins him until he gives up.
class WashingMachine final : public Engine::Component, public ILevelOutcomes {
public:
    static constexpr const char* FAIL_CODE = "wash";
    static constexpr const char* CAPTION_FIELD = "CASE3_CAPTION";
    static constexpr float MAX_TIME = 3.0f;          // seconds of spinning before the fail
    static constexpr float TURN_SPEED = 1000.0f;     // degrees per second about z

    Engine::Ref<Engine::SceneObject> stickMan;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Fail(FAIL_CODE, CAPTION_FIELD));
    }

private:
    Engine::Routine Spin();
};

}  // namespace Vorlund::Brackwater
