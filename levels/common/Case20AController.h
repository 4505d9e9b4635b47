#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

// A short passing scene (the lift climbing, the boat dragged ashore) that goes on by itself.
class Case20AController final : public Engine::Component {
public:
    static constexpr float LEAVE_AT = 1.5f;

    void Start() override;

private:
    Engine::Routine PassBy();
};

}  // namespace Vorlund::Brackwater
