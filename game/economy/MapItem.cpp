/*
 * Shows one chapter on the map and the path segments that belong to it. A click changes nothing
 * here directly: it asks the Map to select the chapter, and the Map answers by calling ApplyStatus
 * on its chapters. ApplyStatus stores the status first, because UpdateLines reads it.
 */
#include "game/economy/MapItem.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/visual/Image.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/economy/LineCom.h"
#include "game/economy/Map.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(MapItem);

void MapItem::Bind(Engine::Binder& b) {
    b.Field("caseIndex", caseIndex);
    b.Field("caseName", caseName);
    b.Field("casePrice", casePrice);
    b.Field("totalFail", totalFail);
    b.Field("background", background);
    b.Field("lines", lines);
    b.Field("map", map);
    b.Method("Click", &MapItem::Click);
}

void MapItem::Click() {
    // A locked chapter ignores the click without a sound.
    if (!UserProfile::IsUnlock(caseIndex)) return;
    Stick::Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    if (Map* owner = map.Get()) owner->UpdateMap(caseIndex);
}

void MapItem::ApplyStatus(MAP_ITEM_STATUS newStatus, const std::string& sprite) {
    status = newStatus;
    Engine::Log::Info("status = {}", static_cast<int32_t>(status));
    // The status pictures share one frame, so the pin keeps its size. (A drawing's pixel size
    // is that of its last rasterisation on this screen, not a size of its own.)
    if (auto* image = GetComponent<Engine::Image>()) image->sprite = sprite;
    Owner().SetActive(status != MAP_ITEM_STATUS::LOCK);
    // UpdateLines stands first so that the segments are refreshed even when no map is set.
    if (UpdateLines() && map) map->ShowOnTheWay();
}

bool MapItem::UpdateLines() {
    const bool shown = status != MAP_ITEM_STATUS::LOCK;
    bool onTheWay = false;
    for (auto& line : lines) {
        Engine::SceneObject* object = line.Get();
        if (!object) continue;
        object->SetActive(shown);
        // Segments of a locked chapter are hidden and not compared, so they never report being on
        // the way.
        if (!shown) continue;
        Engine::Log::Info("Update lines 1: ");
        // UpdateLine stands left of the || so that it runs for each segment; the other way round,
        // segments after the first match would keep their old colour.
        if (auto* segment = object->GetComponent<LineCom>())
            onTheWay = segment->UpdateLine(UserProfile::DynamicLineIndex) || onTheWay;
    }
    return onTheWay;
}

}  // namespace Vorlund::Brackwater
