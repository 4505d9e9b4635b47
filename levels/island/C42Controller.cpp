/*
 * Registers C42Controller as a component; its behaviour is inherited from DelayedFail.
 */
#include "levels/island/C42Controller.h"

#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(C42Controller);

}  // namespace Vorlund::Brackwater
