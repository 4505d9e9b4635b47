/*
 * A press on the gun moves the level on, carrying item 1.
 */
#include "levels/prison/GunItem.h"

#include "engine/content/ComponentRegistry.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(GunItem);

void GunItem::OnPointerDown(const Engine::PointerEvent&) { Level::Next(*this, ITEM); }

}  // namespace Vorlund::Brackwater
