/*
 * Registers the component; its behaviour comes from the base class, DelayedBoard.
 */
#include "levels/prison/Case2Controller.h"

#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case2Controller);

}  // namespace Vorlund::Brackwater
