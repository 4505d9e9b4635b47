/*
 * Plays one fixed scene that takes no input and ends in failure. Dive scrolls the surroundings
 * past the figure, swaps to the pier by lifting the figure, showing step 2 and jumping the camera
 * there, then lets the figure stroll before both pause animations start. The order matters,
 * because the camera is placed from where the scroll has left step 2.
 */
#include "levels/sea/Case24Controller.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case24Controller);

void Case24Controller::Bind(Engine::Binder& b) {
    b.Field("background", background);
    b.Field("stickMan", stickMan);
    b.Field("stickCamera", stickCamera);
    b.Field("police1", police1);
    b.Field("STICK_PAUSE_ANIMATION", STICK_PAUSE_ANIMATION);
    b.Field("POLICE_PAUSE_ANIMATION1", POLICE_PAUSE_ANIMATION1);
    steps.Bind(b);
}

void Case24Controller::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({stickMan.Get(), STICK_PAUSE_ANIMATION});
    out.push_back({police1.Get(), POLICE_PAUSE_ANIMATION1});
}

void Case24Controller::Start() { StartRoutine(Dive()); }

Engine::Routine Case24Controller::Dive() {
    steps.Hide(2);
    Stick::Signals::Get<PlaySoundLoop>().Dispatch(SOUND_TYPE::DIVING);
    // Both objects get the same dx, so their spacing holds; over 7 s they move about 35 ×
    // LOCAL_SCALE units to the left.
    co_await Engine::MoveFor(WALK_TIME, [this](float dt) {
        const float dx = -WALK_SPEED * Config::LOCAL_SCALE * dt;
        background->transform.Translate(dx, 0);
        steps[2]->transform.Translate(dx, 0);
    });
    stickMan->transform().Translate(0, CLIMB * Config::LOCAL_SCALE);
    steps.Show(2, {1});
    // Read only after the scroll, since an earlier reading would miss the distance step 2 has
    // travelled.
    const Engine::Vector3 pier = steps[2]->transform.Position();
    stickCamera->transform.SetPosition({pier.x, pier.y, CAMERA_Z * Config::LOCAL_SCALE});
    Stick::Signals::Get<StopSound>().Dispatch();
    // The stroll covers about 5 × 2 = 10 units, times LOCAL_SCALE.
    co_await Engine::MoveFor(STROLL_TIME, [this](float dt) {
        stickMan->transform().Translate(STROLL_SPEED * Config::LOCAL_SCALE * dt, 0);
    });
    Level::Play(stickMan.Get(), STICK_PAUSE_ANIMATION, true);
    Level::Play(police1.Get(), POLICE_PAUSE_ANIMATION1, true);
    Level::Fail(*this, FAIL_CODE, CAPTION);
}

}  // namespace Vorlund::Brackwater
