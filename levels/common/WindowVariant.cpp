/*
 * Reads the variant id from the properties of the enclosing case; a missing case and missing
 * properties both give nullopt.
 */
#include "levels/common/WindowVariant.h"

#include "game/flow/Case.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater::Level {

std::optional<int32_t> WindowVariant(const Engine::Component& script) {
    const Case* window = CaseOf(script);
    if (!window || !window->Properties()) return std::nullopt;
    return window->Properties()->VariantId;
}

}  // namespace Vorlund::Brackwater::Level
