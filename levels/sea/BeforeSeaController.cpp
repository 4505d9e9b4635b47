/*
 * Hides the choice board, plays one animation once and brings the board back after a fixed wait.
 * Start does the first two steps and launches ShowBoard, which holds the delay.
 */
#include "levels/sea/BeforeSeaController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(BeforeSeaController);

void BeforeSeaController::Bind(Engine::Binder& b) {
    b.Field("selection", selection);
    b.Field("stickAnimation", stickAnimation);
    b.Field("thinkAnim", thinkAnim);
}

void BeforeSeaController::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({stickAnimation.Get(), thinkAnim});
}

void BeforeSeaController::Start() {
    Level::HideBoard(selection.Get());
    Level::Play(stickAnimation.Get(), thinkAnim, false);
    StartRoutine(ShowBoard());
}

// The wait is BOARD_DELAY, 2 seconds, whatever the length of thinkAnim, so a longer clip would
// still be running when the board appears.
Engine::Routine BeforeSeaController::ShowBoard() {
    co_await Engine::Wait(BOARD_DELAY);
    Level::ShowBoard(selection.Get());
}

}  // namespace Vorlund::Brackwater
