#include "engine/platform/WebStorage.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>

#include "engine/platform/DataFolder.h"
#include "engine/platform/SaveProblems.h"

// web/storage.js
extern "C" {
void tollybrook_storage_persist(void);
// Copies the problem, cut to `size` bytes with its NUL, and answers its length; 0 when there is none.
int tollybrook_storage_problem(char* buffer, int size);
}

namespace Vorlund::Engine {

std::string WebStorage::Problem() {
    char buffer[512];
    const int length = tollybrook_storage_problem(buffer, sizeof buffer);
    return length > 0 ? "is not kept by this browser (" + std::string(buffer) + ")" : std::string();
}

void WebStorage::Persist() { tollybrook_storage_persist(); }

}  // namespace Vorlund::Engine

// The page calls this when a copy to IndexedDB failed after the game started (quota exceeded, the
// store deleted): from then on the player is told that progress is not kept.
extern "C" EMSCRIPTEN_KEEPALIVE void tollybrook_storage_failed(void) {
    using namespace Vorlund::Engine;
    if (const std::string problem = WebStorage::Problem(); !problem.empty()) {
        SaveProblems::ReportFolder(DataFolder::Path(), problem);
    }
}

#else

namespace Vorlund::Engine {

std::string WebStorage::Problem() { return {}; }

void WebStorage::Persist() {}

}  // namespace Vorlund::Engine

#endif
