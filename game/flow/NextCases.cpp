/*
 * Works out which windows may follow the ones now showing, so they can be prepared ahead. After
 * picks its rule by the component found on the window and collects names through Add, whose order
 * of calls is the order of likelihood. Now merges the popup's list with the window's, and Drawn
 * puts the game scene in front.
 */
#include "game/flow/NextCases.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "framework/navigation/Navigator.h"
#include "game/choices/Selection.h"
#include "game/economy/Map.h"
#include "game/economy/MapItem.h"
#include "game/flow/Case.h"
#include "game/flow/CaseReading.h"
#include "game/flow/Config.h"
#include "game/flow/Home.h"
#include "game/flow/IntroPrison.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

namespace {
// Drops empty names and repeats. A repeat keeps its earlier place, so the likelier position wins.
void Add(std::vector<std::string>& next, const std::string& name) {
    if (!name.empty() && std::find(next.begin(), next.end(), name) == next.end()) next.push_back(name);
}
}  // namespace

std::vector<std::string> NextCases::After(const Engine::SceneObject& window) {
    std::vector<std::string> next;
    // The first component that matches decides, and a window with none of the four gives an empty
    // list.
    if (window.GetComponent<Home>()) {
        Add(next, Config::INTRO_PRISON_CASE);
        Add(next, Config::FIRST_GAME_CASE);
        Add(next, Config::MAP_CASE);
    } else if (window.GetComponent<IntroPrison>()) {
        Add(next, Config::FIRST_GAME_CASE);
        Add(next, Config::MAP_CASE);  // the intro's cover opens the map
    } else if (const Map* map = window.GetComponent<Map>()) {
        // The chapter selected, then the others the player may pick.
        Add(next, map->activeCaseIndex);
        // The selected chapter may turn up again here; Add drops it, so it stays first.
        for (const auto& item : map->mapItems)
            if (const MapItem* chapter = item.Get(); chapter && UserProfile::IsUnlock(chapter->caseIndex))
                Add(next, chapter->caseIndex);
    } else if (window.GetComponent<Case>()) {
        // The edges come from the same reading the outcome catalogue uses, so both follow the same
        // ways on.
        for (const CaseReading::Edge& edge : CaseReading::Of(window, window.name).cases) Add(next, edge.target);
        if (window.GetComponentInChildren<Selection>(true)) Add(next, Config::MAP_CASE);  // the board's map button
    }
    return next;
}

std::vector<std::string> NextCases::Now() {
    std::vector<std::string> next;
    // A popup giving A, B over a window giving B, C yields A, B, C.
    if (const Engine::SceneObject* popup = Stick::Navigator::CurrentPopup()) next = After(*popup);
    if (const Engine::SceneObject* window = Stick::Navigator::CurrentWindow())
        for (const std::string& name : After(*window)) Add(next, name);
    return next;
}

std::vector<std::string> NextCases::Drawn(std::vector<std::string> next) {
    // Inserted directly, without Add's check for repeats; `next` is the caller's copy and can be
    // changed freely.
    next.insert(next.begin(), Config::GAME_SCENE);
    return next;
}

}  // namespace Vorlund::Brackwater
