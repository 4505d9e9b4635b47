/*
 * Registers LuckyOfficerDetect as a component; its tap handling is inherited from LuckySpotDetect.
 */
#include "levels/common/LuckyOfficerDetect.h"

#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(LuckyOfficerDetect);

}  // namespace Vorlund::Brackwater
