#pragma once
#include "engine/core/Component.h"

namespace Vorlund::Brackwater {

// The hero's boat in the boat quiz: tells the sharks where to swim.
class Q4Boat final : public Engine::Component {
public:
    void StartGame();
};

}  // namespace Vorlund::Brackwater
