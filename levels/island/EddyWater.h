#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Brackwater {

class BeforeLocalIsland;

// The whirlpool's trigger: the boat that drifts into it goes down.
class EddyWater final : public Engine::Component {
public:
    static constexpr const char* EDDY_DIE = "eddy";

    Engine::Ref<BeforeLocalIsland> beforeLocalIsland;

    void Bind(Engine::Binder& b) override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Vorlund::Brackwater
