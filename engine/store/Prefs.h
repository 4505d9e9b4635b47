#pragma once
#include "engine/store/KeyValueStore.h"

namespace Vorlund::Engine {

// The store the game keeps the player's data in. The program installs the one in its data
// folder; until then (tests, tools) an in-memory store stands in.
class Prefs {
public:
    static KeyValueStore& Store();
    static void Install(KeyValueStore* store);  // nullptr goes back to the in-memory store
};

}  // namespace Vorlund::Engine
