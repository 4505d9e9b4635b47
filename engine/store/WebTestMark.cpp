/*
 * Swaps a number in the profile's key-value store for a new one and hands back the old, with a C
 * entry point for the page in browser builds.
 */
#include "engine/store/WebTestMark.h"

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#endif

namespace Vorlund::Engine {

std::int32_t WebTestMark::Set(std::int32_t value) {
    KeyValueStore& store = Prefs::Store();
    if (store.Path().empty()) return NOT_OPEN;
    const std::int32_t previous = store.GetInt(KEY, NOTHING);
    store.SetInt(KEY, value);
    // Reads the value back, so the line is logged only if the store answers with it.
    if (store.GetInt(KEY, NOTHING) == value) Log::Info("Test mark {} stored (was {})", value, previous);
    return previous;
}

}  // namespace Vorlund::Engine

#if defined(__EMSCRIPTEN__)
extern "C" EMSCRIPTEN_KEEPALIVE int tollybrook_test_mark(int value) { return Vorlund::Engine::WebTestMark::Set(value); }
#endif
