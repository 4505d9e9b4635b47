/*
 * Brings a lift down, puts the hero inside and opens a board, then shakes the car once a choice is
 * made. Start queues the first figure's clips and launches CallTheLift, whose waits space out the
 * stages up to the board. ExecuteAction swaps in the third figure and sets carY and shaking, which
 * Update reads each frame.
 */
#include "levels/prison/Case9Controller.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case9Controller);

void Case9Controller::Bind(Engine::Binder& b) {
    b.Field("stickMan1", stickMan1);
    b.Field("stickMan2", stickMan2);
    b.Field("stickMan3", stickMan3);
    b.Field("downButton", downButton);
    b.Field("lift", lift);
    b.Field("selection", selection);
    steps.Bind(b);
}

void Case9Controller::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({stickMan1.Get(), std::string(PRESS_BUTTON)});
    out.push_back({stickMan1.Get(), std::string(STAND)});
    out.push_back({stickMan2.Get(), std::string(THINKS)});
    out.push_back({stickMan3.Get(), std::string(STAND_IN_ELEVATOR)});
}

void Case9Controller::Start() {
    UserProfile::SetUserLevel(USER_LEVEL);
    // Clears what is already playing, so the queued button press doesn't have to wait behind it.
    stickMan1->State().ClearTracks();
    Level::Queue(stickMan1.Get(), PRESS_BUTTON, false);
    Level::Queue(stickMan1.Get(), STAND, true);
    StartRoutine(CallTheLift());
}

Engine::Routine Case9Controller::CallTheLift() {
    co_await Engine::Wait(BUTTON_AT);
    downButton->SetActive(true);
    co_await Engine::Wait(LIFT_AFTER);
    // Travels about 10 * 1.25 = 12.5 units down, times LOCAL_SCALE. Nothing checks where the lift
    // ends up, so its starting height has to match this distance.
    co_await Engine::MoveFor(LIFT_TIME, [this](float dt) { lift->transform.Translate(0, -LIFT_SPEED * Config::LOCAL_SCALE * dt); });
    downButton->SetActive(false);
    co_await Engine::Wait(STEP_IN_AFTER);
    steps.Show(2, {1});
    stickMan1->gameObject()->SetActive(false);
    stickMan2->gameObject()->SetActive(true);
    Level::Play(stickMan2.Get(), THINKS, false);
    co_await Engine::Wait(THINK_TIME);
    // Stops the clip THINK_TIME after it began, so he holds that pose under the board.
    Level::Freeze(stickMan2.Get());
    Level::ShowBoard(selection.Get());
}

// Any floor: the hero waits in the car, which shakes until the board's delayed navigation.
void Case9Controller::ExecuteAction(int32_t) {
    stickMan2->gameObject()->SetActive(false);
    stickMan3->gameObject()->SetActive(true);
    Level::Play(stickMan3.Get(), STAND_IN_ELEVATOR, true);
    Engine::SceneObject* car = steps[2];
    // As a child of the car he moves with its jitter and needs no shaking of his own.
    stickMan3->gameObject()->SetParent(car);
    // The resting height is saved before shaking is set, because Update offsets the car from it.
    carY = car->transform.localPosition.y;
    shaking = true;
}

void Case9Controller::Update() {
    // Each offset is added to the saved height, not to the last position, so the car stays within
    // 0.1 of carY and never drifts.
    if (shaking) steps[2]->transform.localPosition.y = carY + Engine::Random::Range(-SHAKE, SHAKE);
}

}  // namespace Vorlund::Brackwater
