/*
 * Waits, shrinks the hero to nothing, then sends the case on by itself.
 */
#include "levels/prison/Case2ToCase22.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case2ToCase22);

void Case2ToCase22::Bind(Engine::Binder& b) { b.Field("stickManObj", stickManObj); }

void Case2ToCase22::Start() { StartRoutine(IntoThePipe()); }

Engine::Routine Case2ToCase22::IntoThePipe() {
    co_await Engine::Wait(SHRINK_AT);
    Engine::Tween::Scale(stickManObj, 0.0f, SHRINK_TIME);
    // This wait starts with the tween, not after it, which leaves 4.5 - 4 = 0.5 s between the end
    // of the shrinking and the move on.
    co_await Engine::Wait(LEAVE_AFTER);
    Level::AutoNext(*this);
}

}  // namespace Vorlund::Brackwater
