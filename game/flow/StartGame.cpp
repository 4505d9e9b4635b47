/*
 * Answers a pointer press, or a bound call to Tap, by closing the current window and then opening
 * Config::INTRO_PRISON_CASE, in that order so the close is aimed at the old window.
 */
#include "game/flow/StartGame.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/navigation/Navigator.h"
#include "game/flow/Config.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(StartGame);

void StartGame::Tap() {
    Stick::Navigator::CloseCurrentWindow();
    Stick::Navigator::OpenWindow(Config::INTRO_PRISON_CASE);
}

void StartGame::OnPointerDown(const Engine::PointerEvent&) { Tap(); }

void StartGame::Bind(Engine::Binder& b) { b.Method("Tap", &StartGame::Tap); }

}  // namespace Vorlund::Brackwater
