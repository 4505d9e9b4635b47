/*
 * Writes a found/total count into a tag and colours it by that count. An unset text or picture is
 * skipped, and a total of 0 keeps the plain colour although 0 of 0 counts as reached.
 */
#include "game/economy/MapPip.h"

#include <fmt/format.h>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/visual/Image.h"
#include "engine/visual/Text.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(MapPip);

void MapPip::Bind(Engine::Binder& b) {
    b.Field("background", background);
    b.Field("count", count);
    b.Field("color", color);
    b.Field("completeColor", completeColor);
}

void MapPip::Show(int found, int total) {
    if (count) count->text = fmt::format("{}/{}", found, total);
    if (background) background->color = total > 0 && found >= total ? completeColor : color;
}

}  // namespace Vorlund::Brackwater
