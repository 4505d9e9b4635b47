/*
 * Exposes the hero reference to the binder by name and runs no logic of its own.
 */
#include "game/quizzes/QFiveBackground.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(QFiveBackground);

void QFiveBackground::Bind(Engine::Binder& b) { b.Field("stickman", stickman); }

}  // namespace Vorlund::Brackwater
