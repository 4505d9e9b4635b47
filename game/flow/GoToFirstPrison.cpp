/*
 * Closes the current window before opening the first game case, so that case replaces the window
 * instead of lying over it. Presses and the bound "Tap" method share this path.
 */
#include "game/flow/GoToFirstPrison.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/navigation/Navigator.h"
#include "game/flow/Config.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(GoToFirstPrison);

void GoToFirstPrison::Tap() {
    Stick::Navigator::CloseCurrentWindow();
    Stick::Navigator::OpenWindow(Config::FIRST_GAME_CASE);
}

void GoToFirstPrison::OnPointerDown(const Engine::PointerEvent&) { Tap(); }

void GoToFirstPrison::Bind(Engine::Binder& b) { b.Method("Tap", &GoToFirstPrison::Tap); }

}  // namespace Vorlund::Brackwater
