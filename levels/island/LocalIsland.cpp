/*
 * Moves the level on when a collider enters this trigger; the collider itself is not examined.
 */
#include "levels/island/LocalIsland.h"

#include "engine/content/ComponentRegistry.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(LocalIsland);

void LocalIsland::OnTriggerEnter2D(Engine::Collider2D&) { Level::AutoNext(*this); }

}  // namespace Vorlund::Brackwater
