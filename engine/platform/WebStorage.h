#pragma once
#include <string>

namespace Vorlund::Engine {

// The data folder of the browser build. A page keeps no files: web/storage.js mounts FOLDER on
// IndexedDB (IDBFS), fills it from there before main starts, and copies it back within a second
// of each Persist() and at once when the page is hidden or left. Off the browser the file system
// keeps what is written and every call here does nothing.
class WebStorage {
public:
#if defined(__EMSCRIPTEN__)
    static constexpr bool ACTIVE = true;
#else
    static constexpr bool ACTIVE = false;
#endif
    // Where the page mounts the folder (web/storage.js names it too).
    static constexpr const char* FOLDER = "/data";

    // Why the browser keeps nothing of the folder (IndexedDB unavailable, refused or full), as a
    // save problem of the folder reads: "is not kept by this browser (...)". Empty when it keeps
    // it, and off the browser.
    static std::string Problem();
    // A write to the folder was committed and the game goes on as if it were kept: copy it to
    // IndexedDB soon. Cheap; a burst of writes is one copy.
    static void Persist();
};

}  // namespace Vorlund::Engine
