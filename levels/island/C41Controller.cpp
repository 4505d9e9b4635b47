/*
 * Registers C41Controller as a component; its behaviour is inherited from NativesCase.
 */
#include "levels/island/C41Controller.h"

#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(C41Controller);

}  // namespace Vorlund::Brackwater
