/*
 * Colours one path segment by comparing its bound index with the given one, and reports the match
 * to MapItem.
 */
#include "game/economy/LineCom.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/visual/Graphic.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(LineCom);

void LineCom::Bind(Engine::Binder& b) { b.Field("lineIndex", lineIndex); }

bool LineCom::UpdateLine(int32_t dynamicLineIndex) {
    Engine::Log::Info("Update lines 2: {} - {}", lineIndex, dynamicLineIndex);
    const bool onTheWay = lineIndex == dynamicLineIndex;
    // A segment without a Graphic still reports its match; only the colouring is skipped.
    if (auto* graphic = GetComponent<Engine::Graphic>()) graphic->color = onTheWay ? ON_THE_WAY : PLAIN;
    return onTheWay;
}

}  // namespace Vorlund::Brackwater
