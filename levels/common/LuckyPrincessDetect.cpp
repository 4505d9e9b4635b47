/*
 * Registers LuckyPrincessDetect as a component; its tap handling is inherited from
 * LuckySpotDetect.
 */
#include "levels/common/LuckyPrincessDetect.h"

#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(LuckyPrincessDetect);

}  // namespace Vorlund::Brackwater
