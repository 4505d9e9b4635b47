/*
 * Plays the walk-away ending and finishes in a success. One routine, WalkAway, runs a single clock
 * that first glides the camera, then scrolls the background, and on the way sets the achievement
 * and the music. Disabling the component asks for the home music.
 */
#include "levels/prison/Case20Controller.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case20Controller);

void Case20Controller::Bind(Engine::Binder& b) {
    b.Field("stickSkeleton", stickSkeleton);
    b.Field("background", background);
    b.Field("stickCamera", stickCamera);
}

void Case20Controller::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({stickSkeleton.Get(), std::string(WALK_ANIM)});
    out.push_back({stickSkeleton.Get(), std::string(HEAD_ANIM)});
}

void Case20Controller::Start() {
    Level::Play(stickSkeleton.Get(), WALK_ANIM, true, 0);
    // A second track lets the head loop run along with the walk instead of replacing it.
    Level::Play(stickSkeleton.Get(), HEAD_ANIM, true, 1);
    StartRoutine(WalkAway());
}

Engine::Routine Case20Controller::WalkAway() {
    if (stickCamera) stickCamera->transform.Translate(-CAMERA_BACK * Config::LOCAL_SCALE, 0);
    co_await Engine::Wait(GLIDE_AFTER);
    bool ended = false;
    for (float t = 0; t < WALK_END; t += Engine::Time::DeltaTime()) {
        float dt = Engine::Time::DeltaTime();
        // The camera travels about 30 * 0.3 = 9 units; after that the background moves about 3 *
        // 8.7 = 26 units, so the two motions don't overlap.
        if (t < GLIDE_END) {
            if (stickCamera) stickCamera->transform.Translate(CAMERA_SPEED * dt, 0);
        } else if (background) {
            background->transform.Translate(-STREET_SPEED * dt, 0);
        }
        // The clock starts after the 1.5 s wait, so this falls about 2.8 s into the routine; the
        // flag keeps it to one time.
        if (!ended && t >= ENDING_AT) {
            ended = true;
            UserProfile::SetArchivement(ARCHIVE_TYPE::BACKDOOR_ENDING);
            Stick::Signals::Get<PlayBackgroundMusic>().Dispatch(BACKGROUND_TYPE::BG_BACKDOOR);
        }
        co_await Engine::NextFrame();
    }
    Level::Freeze(stickSkeleton.Get());
    Level::Succeed(*this);
}

void Case20Controller::OnDisable() { Stick::Signals::Get<PlayBackgroundMusic>().Dispatch(BACKGROUND_TYPE::BG_HOME); }

}  // namespace Vorlund::Brackwater
