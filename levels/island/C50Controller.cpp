/*
 * Registers C50Controller as a component; its behaviour is inherited from DelayedFail.
 */
#include "levels/island/C50Controller.h"

#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(C50Controller);

}  // namespace Vorlund::Brackwater
