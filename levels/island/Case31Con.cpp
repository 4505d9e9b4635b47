/*
 * Runs a cutscene in stages that hand over to one another. HoldHands plays two clips, zooms the
 * camera and calls ChangeBackground1, which swaps the background and activates the clock. The
 * scene then waits for Clock31, which calls ChangeBackground2 once its hands have turned far
 * enough, and that schedules ShowSelection.
 */
#include "levels/island/Case31Con.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/visual/Camera.h"
#include "engine/visual/SpriteRenderer.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/profile/UserProfile.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case31Con);

void Case31Con::Bind(Engine::Binder& b) {
    b.Field("stickInHands", stickInHands);
    b.Field("stickCam", stickCam);
    b.Field("backgroundRenderer", backgroundRenderer);
    b.Field("newBackground1", newBackground1);
    b.Field("newBackground2", newBackground2);
    b.Field("clock", clock);
    b.Field("group", group);
    b.Field("stickManBeforeSelection", stickManBeforeSelection);
    b.Field("selection", selection);
    b.Field("HOLD_HAND_STEP1", HOLD_HAND_STEP1);
    b.Field("HOLD_HAND_STEP2", HOLD_HAND_STEP2);
    // ChangeBackground2 passes this same name to Invoke, so the two strings have to match.
    b.Method("ShowSelection", &Case31Con::ShowSelection);
}

void Case31Con::Start() {
    StartRoutine(HoldHands());
    UserProfile::SetUserLevel(USER_LEVEL);
}

Engine::Routine Case31Con::HoldHands() {
    Stick::Signals::Get<PlaySoundLoop>().Dispatch(SOUND_TYPE::CHEERING);
    Level::Play(stickInHands.Get(), HOLD_HAND_STEP1, false);
    co_await Engine::Wait(1.0f);
    Level::Play(stickInHands.Get(), HOLD_HAND_STEP2, true);
    Engine::Transform& cam = stickCam->transform();
    // Size and position are kept because the zoom changes them a little each frame; the cut to the
    // clock puts these exact values back.
    const float size = stickCam->orthographicSize;
    const Engine::Vector3 position = cam.localPosition;
    co_await Engine::MoveFor(ZOOM_TIME, [this, &cam](float dt) {
        // Size and height shrink by the same amount, so the lower edge of the view stays still
        // while the upper one comes down: about 4 units off each value over the 4 s, and 8 off the
        // top edge.
        stickCam->orthographicSize -= dt;
        cam.localPosition.y -= dt;
    });
    co_await Engine::Wait(1.0f);
    stickCam->orthographicSize = size;
    cam.localPosition = position;
    ChangeBackground1();
}

void Case31Con::ChangeBackground1() {
    backgroundRenderer->sprite = newBackground1;
    clock->SetActive(true);
    group->SetActive(false);
    Stick::Signals::Get<PlaySoundLoop>().Dispatch(SOUND_TYPE::CLOCK);
}

void Case31Con::ChangeBackground2() {
    Stick::Signals::Get<StopSound>().Dispatch();
    backgroundRenderer->sprite = newBackground2;
    // Hiding the clock also ends the calls from Clock31, which would otherwise repeat this one on
    // each tick or tap past the full circle.
    clock->SetActive(false);
    stickManBeforeSelection->SetActive(true);
    Invoke("ShowSelection", BOARD_DELAY);
}

void Case31Con::ShowSelection() { Level::ShowBoard(selection.Get()); }

void Case31Con::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({stickInHands.Get(), HOLD_HAND_STEP1});
    out.push_back({stickInHands.Get(), HOLD_HAND_STEP2});
}

}  // namespace Vorlund::Brackwater
