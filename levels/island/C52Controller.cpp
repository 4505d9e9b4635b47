/*
 * Registers C52Controller as a component; its behaviour is inherited from DelayedFail.
 */
#include "levels/island/C52Controller.h"

#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(C52Controller);

}  // namespace Vorlund::Brackwater
