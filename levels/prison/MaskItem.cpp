/*
 * A press on the mask moves the level on with item 2, the same outcome it lists.
 */
#include "levels/prison/MaskItem.h"

#include "engine/content/ComponentRegistry.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(MaskItem);

void MaskItem::OnPointerDown(const Engine::PointerEvent&) { Level::Next(*this, ITEM); }

}  // namespace Vorlund::Brackwater
