/*
 * Asks the current world's ScreenTransition for a cross-fade lasting `duration` on each enable,
 * and does nothing when no world is current.
 */
#include "engine/visual/WindowFade.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/visual/ScreenTransition.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(WindowFade);

void WindowFade::OnEnable() {
    if (World* world = World::Current()) world->System<ScreenTransition>().CrossFade(duration);
}

void WindowFade::Bind(Binder& b) { b.Field("duration", duration); }

}  // namespace Vorlund::Engine
