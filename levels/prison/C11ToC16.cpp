/*
 * Registers the portal component, which adds nothing to its GunPortal base.
 */
#include "levels/prison/C11ToC16.h"

#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(C11ToC16);

}  // namespace Vorlund::Brackwater
