/*
 * Registers a component that takes its behaviour from DelayedBoard, with a one-second delay.
 */
#include "levels/prison/Floor33Controller.h"

#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Floor33Controller);

}  // namespace Vorlund::Brackwater
