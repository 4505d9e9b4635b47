#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// Carried up too fast: the hero slams into the lift cabin above.
class Case8UpController final : public Engine::Component, public ILevelOutcomes {
public:
    static constexpr const char* FAIL_CODE = "up";
    static constexpr const char* CAPTION_FIELD = "CASE8_UP_CAPTION";
    static constexpr float HIT_AT = 1.2f;      // seconds after the start
    static constexpr float FAIL_AFTER = 1.8f;  // seconds after the hit

    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Fail(FAIL_CODE, CAPTION_FIELD));
    }

private:
    Engine::Routine Rise();
};

}  // namespace Vorlund::Brackwater
