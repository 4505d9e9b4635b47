/*
 * Registers C40Controller as a component; its behaviour is inherited from NativesCase.
 */
#include "levels/island/C40Controller.h"

#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(C40Controller);

}  // namespace Vorlund::Brackwater
