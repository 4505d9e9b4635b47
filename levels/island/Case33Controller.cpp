/*
 * Runs one scripted sequence from Start to a fixed failure. CarryHer awaits each stage before the
 * next: the background slides, the put-down clip plays, a heart appears, and steps 3 and 4 lead to
 * the fail call.
 */
#include "levels/island/Case33Controller.h"

#include "engine/anim/Done.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"
#include "levels/common/Slide.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case33Controller);

void Case33Controller::Bind(Engine::Binder& b) {
    b.Field("background", background);
    b.Field("stickObject", stickObject);
    b.Field("heartObject", heartObject);
    steps.Bind(b);
}

void Case33Controller::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({stickObject.Get(), PUT_DOWN_ANIMATION});
}

void Case33Controller::Start() { StartRoutine(CarryHer()); }

Engine::Routine Case33Controller::CarryHer() {
    steps.Show(1, {2});
    // The background moves and not the figure: -5 units a second for 4 s takes it about 20
    // unscaled units to the left.
    co_await Level::SlideX(background, -RUN_SPEED, RUN_TIME);
    steps.Show(2, {1});
    // Awaited to its end because the figure is hidden right after it.
    co_await Engine::Done(Level::Play(stickObject.Get(), PUT_DOWN_ANIMATION, false));
    stickObject->gameObject()->SetActive(false);
    co_await Engine::Wait(HEART_AFTER);
    heartObject->SetActive(true);
    co_await Engine::Wait(HEART_TIME);
    steps.Show(3, {2});
    co_await Engine::Wait(CAUGHT_AFTER);
    steps.Show(4, {3});
    // The part of FAIL_AFTER not yet waited since step 3: 3.0 - 2.5 = 0.5 s.
    co_await Engine::Wait(FAIL_AFTER - CAUGHT_AFTER);
    Level::Fail(*this, FAIL_CODE, CAPTION);
}

}  // namespace Vorlund::Brackwater
