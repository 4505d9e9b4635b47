/*
 * A tap moves the level on with the bound direction, the same field that ListOutcomes reports.
 */
#include "levels/island/PileItem.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(PileItem);

void PileItem::Bind(Engine::Binder& b) { b.Field("direction", direction); }

void PileItem::OnPointerDown(const Engine::PointerEvent&) { Level::Next(*this, direction); }

}  // namespace Vorlund::Brackwater
