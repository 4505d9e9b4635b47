#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

// The boat drifts up the channel past the turning whirlpool; which of them it meets, the
// whirlpool (EddyWater) or the island's shore (LocalIsland), the layout decides.
class BeforeLocalIsland final : public Engine::Component {
public:
    static constexpr float EDDY_TURN = 5.0f;    // degrees a frame
    static constexpr float BOAT_SPEED = 3.0f;   // world units a second
    static constexpr float BOAT_TIME = 5.0f;

    Engine::Ref<Engine::SceneObject> boat;
    Engine::Ref<Engine::SceneObject> eddyWater;

    // The whirlpool has the boat: it drifts no further.
    void StopBoat();

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void Update() override;

private:
    Engine::Routine Drift();

    Engine::RoutineId drift = 0;
};

}  // namespace Vorlund::Brackwater
