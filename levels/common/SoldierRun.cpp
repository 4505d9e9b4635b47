#include "levels/common/SoldierRun.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "levels/common/Figure.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(SoldierRun);

void SoldierRun::Bind(Engine::Binder& b) {
    b.Field("soldierSkeleton", soldierSkeleton);
    b.Field("background", background);
}

void SoldierRun::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({soldierSkeleton.Get(), RUN_ANIM});
}

void SoldierRun::Start() { StartRoutine(Run()); }

Engine::Routine SoldierRun::Run() {
    // The clock runs at twice the frame time, counted half before the stride test and half
    // after it, so the stride switches in the first frames.
    float clock = 0;
    bool switched = false;
    while (clock < RUN_CLOCK) {
        const float dt = Engine::Time::DeltaTime();
        clock += dt;
        if (!switched && clock >= SWITCH_FROM && clock < SWITCH_UNTIL) {
            Level::Play(soldierSkeleton.Get(), RUN_ANIM, true);
            switched = true;
        }
        clock += dt;
        background->transform.Translate(-LANE_SPEED * dt, 0);
        co_await Engine::NextFrame();
    }
}

}  // namespace Vorlund::Brackwater
