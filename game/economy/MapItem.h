#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Engine {
class Image;
}

namespace Vorlund::Brackwater {

class Map;
class MapPip;

enum class MAP_ITEM_STATUS : int32_t { LOCK = 0, UNLOCK = 1, ACTIVE = 2, ACTIVE_START = 3, UNLOCK_START = 4 };

// One chapter on the map: its pin, what it costs to jump there, and the path segments that
// lead to it. Hidden while the chapter is locked.
class MapItem final : public Engine::Component {
public:
    std::string caseIndex;
    std::string caseName = "Elevator";
    int32_t casePrice = 50;
    int32_t totalFail = 3;  // kept with the chapter; the map does not read it
    std::string background;  // picture the map shows while the chapter is selected
    std::vector<Engine::Ref<Engine::SceneObject>> lines;  // each with a LineCom
    Engine::Ref<Map> map;
    Engine::Ref<MapPip> pip;  // put there by the map
    MAP_ITEM_STATUS status = MAP_ITEM_STATUS::LOCK;

    // The pin's tap: selects the chapter when it is unlocked.
    void Click();
    void ApplyStatus(MAP_ITEM_STATUS newStatus, const std::string& sprite);

    void Bind(Engine::Binder& b) override;

private:
    // True when one of the segments is the one the player is on the way along.
    bool UpdateLines();
};

}  // namespace Vorlund::Brackwater
