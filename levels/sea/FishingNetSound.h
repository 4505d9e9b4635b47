#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

// The splash of the net, timed to the moment it leaves the hero's hands.
class FishingNetSound final : public Engine::Component {
public:
    static constexpr float SOUND_TIME = 1.7f;

    void Start() override;

private:
    Engine::Routine Splash();
};

}  // namespace Vorlund::Brackwater
