#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

// A moment at the top of the stairs, then on.
class Floor33StairsController final : public Engine::Component {
public:
    static constexpr float LEAVE_AFTER = 1.0f;

    void Start() override;

private:
    Engine::Routine HurryOn();
};

}  // namespace Vorlund::Brackwater
