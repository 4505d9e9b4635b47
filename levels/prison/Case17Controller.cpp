/*
 * Plays a parachute jump that ends in a fail, with no input read along the way. Start launches one
 * routine, Jump, which goes through three steps in order: the pull and drop, the wall scrolling
 * past, the landing. The figures and the wall are moved by code, frame by frame, while the
 * skeleton animations play on top. ScrollWall keeps two wall tiles cycling so that the middle step
 * can run on without a gap.
 */
#include "levels/prison/Case17Controller.h"

#include "engine/anim/Done.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/visual/SpriteRenderer.h"
#include "game/flow/Config.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case17Controller);

void Case17Controller::Bind(Engine::Binder& b) {
    steps.Bind(b);
    b.Field("stickSkeleton1", stickSkeleton1);
    b.Field("stickSkeleton2", stickSkeleton2);
    b.Field("stickSkeleton3", stickSkeleton3);
    b.Field("runBackground1", runBackground1);
    b.Field("runBackground2", runBackground2);
}

void Case17Controller::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    for (const char* name : {PULL_ANIMATION, OPEN_ANIMATION, DROP_ANIMATION})
        out.push_back({stickSkeleton1.Get(), name});
    out.push_back({stickSkeleton2.Get(), PANIC_ANIMATION});
    out.push_back({stickSkeleton3.Get(), LAND_ANIMATION});
}

void Case17Controller::Start() { StartRoutine(Jump()); }

// The two tiles stack; once both have risen past the middle the upper one goes below the other.
void Case17Controller::ScrollWall(float dt, float tileHeight) {
    Engine::Transform& one = runBackground1->transform;
    Engine::Transform& two = runBackground2->transform;
    float rise = SCROLL_SPEED * Config::LOCAL_SCALE * dt;
    one.Translate(0, rise);
    two.Translate(0, rise);
    // With tiles 10 high at y 0.2 and 10.2, both are past 0, so the upper one drops by 20 to -9.8,
    // one tile below the other. This needs the tiles to start one height apart.
    if (one.Position().y >= 0 && two.Position().y >= 0) {
        Engine::Transform& higher = one.Position().y > two.Position().y ? one : two;
        higher.Translate(0, -2 * tileHeight);
    }
}

Engine::Routine Case17Controller::Jump() {
    steps.Show(1, {2, 3});
    co_await Engine::Done(Level::Play(stickSkeleton1.Get(), PULL_ANIMATION, false));
    co_await Engine::Done(Level::Play(stickSkeleton1.Get(), OPEN_ANIMATION, false));
    // Looped and not awaited, so it runs on while the figure moves down 50 * 0.5 = 25 units, times
    // LOCAL_SCALE.
    Level::Play(stickSkeleton1.Get(), DROP_ANIMATION, true);
    co_await Engine::MoveFor(DROP_TIME, [this](float dt) {
        stickSkeleton1->transform().Translate(0, -DROP_SPEED * Config::LOCAL_SCALE * dt);
    });

    steps.Show(2, {1});
    // One tile is measured for both, so the two must be equally high.
    float tileHeight = runBackground1->GetComponent<Engine::SpriteRenderer>()->Bounds().Size().y;
    float scrolled = 0;
    bool panicking = false;
    co_await Engine::MoveFor(SCROLL_TIME, [&](float dt) {
        ScrollWall(dt, tileHeight);
        scrolled += dt;
        // The flag starts the panic animation once, on the first frame at or past 1.5 s; without
        // it the clip would restart every frame.
        if (!panicking && scrolled >= PANIC_AT) {
            panicking = true;
            Level::Play(stickSkeleton2.Get(), PANIC_ANIMATION, false);
        }
    });

    steps.Show(3, {2});
    Level::Play(stickSkeleton3.Get(), LAND_ANIMATION, false);
    co_await Engine::MoveFor(LAND_TIME, [this](float dt) {
        stickSkeleton3->transform().Translate(0, -LAND_SPEED * Config::LOCAL_SCALE * dt);
    });
    Level::Fail(*this, FAIL_CODE, CAPTION_FIELD);
}

}  // namespace Vorlund::Brackwater
