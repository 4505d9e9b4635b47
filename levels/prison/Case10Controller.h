#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// The lift doors open on the guards at their lunch.
class Case10Controller final : public Engine::Component, public ILevelOutcomes {
public:
    static constexpr const char* FAIL_CODE = "lunch";
    static constexpr const char* CAPTION_FIELD = "CASE10_CAPTION";
    static constexpr float OPEN_AT = 1.0f;
    static constexpr float DOOR_SPEED = 3.0f;   // each door, world units per second
    static constexpr float OPEN_TIME = 2.0f;
    static constexpr float TALK_AT = 0.6f;      // seconds into the opening
    static constexpr float FAIL_AFTER = 0.5f;

    Engine::Ref<Engine::SceneObject> leftGate;
    Engine::Ref<Engine::SceneObject> rightGate;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Fail(FAIL_CODE, CAPTION_FIELD));
    }

private:
    Engine::Routine OpenGates();
};

}  // namespace Vorlund::Brackwater
