/*
 * Hands out the installed store, which it does not own, or else an in-memory one built on first
 * need.
 */
#include "engine/store/Prefs.h"

namespace Vorlund::Engine {

namespace {
KeyValueStore* installed = nullptr;
}

KeyValueStore& Prefs::Store() {
    if (installed) return *installed;
    static KeyValueStore memory;
    return memory;
}

void Prefs::Install(KeyValueStore* store) { installed = store; }

}  // namespace Vorlund::Engine
