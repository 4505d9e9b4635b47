#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

// Carried up too fast: the hero slams into the lift cabin above.
class Case8UpController final : public Engine::Component {
public:
    static constexpr float HIT_AT = 1.2f;      // seconds after the start
    static constexpr float FAIL_AFTER = 1.8f;  // seconds after the hit

    void Start() override;

private:
    Engine::Routine Rise();
};

}  // namespace Vorlund::Brackwater
