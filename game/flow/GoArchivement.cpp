/*
 * Opens the achievements as a popup without closing the window below. A press on the object and
 * the bound "Tap" method both run the same code.
 */
#include "game/flow/GoArchivement.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/navigation/Navigator.h"
#include "game/flow/Config.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(GoArchivement);

void GoArchivement::Tap() {
    Stick::Navigator::OpenPopup(Config::ARCHIVEMENT_CASE);
}

void GoArchivement::OnPointerDown(const Engine::PointerEvent&) { Tap(); }

void GoArchivement::Bind(Engine::Binder& b) { b.Method("Tap", &GoArchivement::Tap); }

}  // namespace Vorlund::Brackwater
