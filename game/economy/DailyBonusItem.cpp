/*
 * Picks which of a tile's images are active by comparing its day number with the current step.
 */
#include "game/economy/DailyBonusItem.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(DailyBonusItem);

void DailyBonusItem::Bind(Engine::Binder& b) {
    b.Field("normalFrame", normalFrame);
    b.Field("highlightFrame", highlightFrame);
    b.Field("claimedMark", claimedMark);
    b.Field("dayNum", dayNum);
}

// At step 3, tiles 1 and 2 show the plain frame with the claimed mark, tile 3 the highlight alone,
// and tiles 4 and 5 the plain frame alone.
void DailyBonusItem::Refresh(int32_t step) {
    if (normalFrame) normalFrame->Owner().SetActive(dayNum != step);
    if (highlightFrame) highlightFrame->Owner().SetActive(dayNum == step);
    if (claimedMark) claimedMark->Owner().SetActive(dayNum < step);
}

}  // namespace Vorlund::Brackwater
