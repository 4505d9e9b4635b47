#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// The rat chases the hero back and forth across the laundry; after its fourth turn the case
// fails, and the chase goes on under the fail panel.
class RunFromMouseCom final : public Engine::Component, public ILevelOutcomes {
public:
    static constexpr const char* FAIL_CODE = "mouse";
    static constexpr const char* CAPTION_FIELD = "CASE4_CAPTION";
    static constexpr float SPEED = 40.0f;   // local units per second, unscaled
    static constexpr float BOUND = 15.0f;   // the group turns at ±BOUND
    static constexpr int MAX_TURNS = 3;     // a frame that begins with more turns than this fails

    Engine::Ref<Engine::SceneObject> runGroup;

    int Turns() const { return turns; }

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Fail(FAIL_CODE, CAPTION_FIELD));
    }
    void Update() override;

private:
    void Turn(float newDirection);

    float direction = 1;
    int turns = 0;
    bool isDie = false;
};

}  // namespace Vorlund::Brackwater
