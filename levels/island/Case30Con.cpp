/*
 * Registers a component that only hands its base class a delay, a code and a caption.
 */
#include "levels/island/Case30Con.h"

#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case30Con);

}  // namespace Vorlund::Brackwater
