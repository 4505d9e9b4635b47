/*
 * Moves the figure up and down through one speed value. Rise uses its starting value and then
 * hands over to Fall, which changes it every frame, while GoUp adds to it on taps. canTap and
 * canStare gate the taps and the idle peeks, and Fall clears both once the figure is low enough.
 * Fall alone ends the case.
 */
#include "levels/prison/Case15Controller.h"

#include "engine/anim/Done.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/flow/Config.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case15Controller);

void Case15Controller::Bind(Engine::Binder& b) {
    b.Field("stickMan", stickMan);
    b.Method("GoUp", &Case15Controller::GoUp);
    b.Method("Stare", &Case15Controller::Stare);
}

void Case15Controller::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    for (std::string_view name : {STATE1, STATE2, STATE3}) out.push_back({Figure(), std::string(name)});
}

Engine::SkeletonAnimation* Case15Controller::Figure() const {
    return Level::FigureOf(stickMan.Get());
}

bool Case15Controller::Plays(std::string_view name) const {
    Engine::SkeletonAnimation* figure = Figure();
    auto current = figure ? figure->State().GetCurrent(0) : nullptr;
    // False too when there is no figure or nothing is on the track.
    return current && current->Name() == name;
}

void Case15Controller::Start() {
    Level::Play(Figure(), STATE1, true);
    StartRoutine(Rise());
    InvokeRepeating("Stare", STARE_PERIOD, STARE_PERIOD);
}

void Case15Controller::Stare() {
    if (canStare) StartRoutine(StareOnce());
}

Engine::Routine Case15Controller::StareOnce() {
    // Needs a single play, since the calm loop resumes only when this one ends.
    co_await Engine::Done(Level::Play(Figure(), STATE2, false));
    // He may have lost his calm while he looked around.
    if (canStare) Level::Play(Figure(), STATE1, true);
}

void Case15Controller::ChangeSpeed(float delta) {
    // The bounds allow for the rounding of repeated float steps: four taps of 0.01 from 0 may
    // reach 0.04, a fifth reaches MAX_SPEED however it rounds.
    float next = speed + delta;
    // A step that would leave the range is dropped, not clamped, so the speed keeps its last
    // value. The starting 0.05 lies outside what this check lets in and is used only by Rise.
    if (next >= MIN_SPEED - SPEED_TOLERANCE && next < MAX_SPEED - SPEED_TOLERANCE) speed = next;
}

void Case15Controller::MoveUp(float dt) {
    if (stickMan) stickMan->transform.Translate(0, SPEED_UNITS * speed * Config::LOCAL_SCALE * dt);
}

Engine::Routine Case15Controller::Rise() {
    co_await Engine::Wait(RISE_AFTER);
    // At speed 0.05 this is 6 units a second, about 48 units in 8 seconds, times LOCAL_SCALE.
    co_await Engine::MoveFor(RISE_TIME, [this](float dt) { MoveUp(dt); });
    speed = 0;
    StartRoutine(Fall());
    // Taps count from here, while Fall is still in its opening wait, so early ones build up speed
    // that is first applied when its loop begins.
    canTap = true;
}

Engine::Routine Case15Controller::Fall() {
    co_await Engine::Wait(FALL_AFTER);
    for (;;) {
        ChangeSpeed(GRAVITY_STEP);
        MoveUp(Engine::Time::DeltaTime());
        // A missing figure counts as being at the bottom, so the loop still ends in the fail.
        float y = stickMan ? stickMan->transform.localPosition.y : FAIL_POSITION;
        // The check on the playing animation keeps STATE3 from being restarted on every frame
        // below the line.
        if (y <= FALL_POSITION && !Plays(STATE3)) {
            Level::Play(Figure(), STATE3, true);
            canTap = false;
            canStare = false;
        }
        if (y <= FAIL_POSITION) {
            Level::Fail(*this, FAIL_CODE, FAIL_CAPTION);
            Level::Freeze(Figure());
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void Case15Controller::GoUp() {
    if (canTap) ChangeSpeed(DELTA_SPEED * Config::LOCAL_SCALE);
}

}  // namespace Vorlund::Brackwater
