#pragma once
#include "engine/core/Component.h"

namespace Vorlund::Brackwater {

// The island's shore trigger: the boat that reaches it lands, and the story goes on.
class LocalIsland final : public Engine::Component {
public:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Vorlund::Brackwater
