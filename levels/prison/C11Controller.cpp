/*
 * Registers the component; its behaviour comes from DelayedBoard, with a one-second delay.
 */
#include "levels/prison/C11Controller.h"

#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(C11Controller);

}  // namespace Vorlund::Brackwater
