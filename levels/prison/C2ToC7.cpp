/*
 * Registers this portal component; all its behaviour comes from GunPortal.
 */
#include "levels/prison/C2ToC7.h"

#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(C2ToC7);

}  // namespace Vorlund::Brackwater
