/*
 * Registers LuckyCorridorDetect as a component; its tap handling is inherited from
 * LuckySpotDetect.
 */
#include "levels/common/LuckyCorridorDetect.h"

#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(LuckyCorridorDetect);

}  // namespace Vorlund::Brackwater
