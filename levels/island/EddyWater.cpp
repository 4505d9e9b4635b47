/*
 * Fails the level when the boat enters this trigger; a collider owned by anything else is ignored.
 */
#include "levels/island/EddyWater.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "levels/common/LevelKit.h"
#include "levels/island/BeforeLocalIsland.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(EddyWater);

void EddyWater::Bind(Engine::Binder& b) { b.Field("beforeLocalIsland", beforeLocalIsland); }

void EddyWater::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (&other.Owner() != beforeLocalIsland->boat.Get()) return;
    // Uses the same key and caption that ListOutcomes declares, so change both together.
    Level::Fail(*this, EDDY_DIE, "");
    beforeLocalIsland->StopBoat();
}

}  // namespace Vorlund::Brackwater
