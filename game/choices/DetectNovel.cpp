/*
 * Passes a pointer press, or a call to the bound Detect method, on to the selection; the check
 * runs on the press, and without a selection nothing happens.
 */
#include "game/choices/DetectNovel.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "game/choices/Selection.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(DetectNovel);

void DetectNovel::Bind(Engine::Binder& b) {
    b.Field("selection", selection);
    b.Method("Detect", &DetectNovel::Detect);
}

void DetectNovel::OnPointerDown(const Engine::PointerEvent&) { Detect(); }

void DetectNovel::Detect() {
    if (selection) selection->CheckAchievement();
}

}  // namespace Vorlund::Brackwater
