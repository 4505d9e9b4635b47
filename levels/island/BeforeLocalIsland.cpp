/*
 * Moves the boat in a timed routine while Update turns the whirlpool by a fixed angle each frame.
 * StopBoat ends only the routine, through the id kept by Start, so the whirlpool goes on turning.
 */
#include "levels/island/BeforeLocalIsland.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/flow/Config.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(BeforeLocalIsland);

void BeforeLocalIsland::Bind(Engine::Binder& b) {
    b.Field("boat", boat);
    b.Field("eddyWater", eddyWater);
}

void BeforeLocalIsland::Start() { drift = StartRoutine(Drift()); }

void BeforeLocalIsland::Update() { eddyWater->transform.localEulerAngles.z += EDDY_TURN * Config::LOCAL_SCALE; }

Engine::Routine BeforeLocalIsland::Drift() {
    // Left alone, the boat covers 3 × 5 = 15 units times LOCAL_SCALE.
    co_await Engine::MoveFor(BOAT_TIME, [this](float dt) {
        boat->transform.Translate(0, BOAT_SPEED * Config::LOCAL_SCALE * dt);
    });
}

void BeforeLocalIsland::StopBoat() { StopRoutine(drift); }

}  // namespace Vorlund::Brackwater
