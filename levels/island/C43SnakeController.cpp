/*
 * Registers C43SnakeController as a component; its behaviour is inherited from DelayedFail.
 */
#include "levels/island/C43SnakeController.h"

#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(C43SnakeController);

}  // namespace Vorlund::Brackwater
