/*
 * Opens the island scene in one of two ways, chosen by the variant the window was opened with.
 * Either OnPropertiesSet or Start calls Play, and the playing flag lets only the first call
 * through. The landing pans the camera before showing the board, while a positive variant brings
 * the board after a short delay. Choosing any item on the board leads into the forest run.
 */
#include "levels/island/ArriveIsland.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"
#include "levels/common/WindowVariant.h"
#include "levels/island/ForestRun.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(ArriveIsland);

void ArriveIsland::Bind(Engine::Binder& b) {
    b.Field("nativePeople", nativePeople);
    b.Field("myCamera", myCamera);
    b.Field("selectionObj", selectionObj);
    b.Field("stickman", stickman);
    b.Method("ShowSelection", &ArriveIsland::ShowSelection);
}

void ArriveIsland::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({nativePeople.Get(), NATIVE_DETECT_STATE});
}

void ArriveIsland::Awake() {
    // Registered in Awake so that OnPropertiesSet can reach this script before Start falls back to
    // the landing.
    if (Case* window = Level::CaseOf(*this)) window->AddPropertyListener(this);
}

void ArriveIsland::OnPropertiesSet() { Play(Level::WindowVariant(*this).value_or(0)); }

// Opened without properties (a jump, a test) it plays the landing.
void ArriveIsland::Start() {
    UserProfile::SetUserLevel(USER_LEVEL);
    if (!playing) Play(0);
}

void ArriveIsland::Play(int32_t variantId) {
    if (playing) return;
    playing = true;
    // Zero or a negative variant plays the landing.
    if (variantId <= 0) StartRoutine(Land());
    else Invoke("ShowSelection", BACK_BOARD_DELAY);
}

Engine::Routine ArriveIsland::Land() {
    stickman->SetActive(true);
    co_await Engine::Wait(LOOK_WAIT);
    // The whole pan covers 10 × 1.8 = 18 units times LOCAL_SCALE.
    co_await Engine::MoveFor(PAN_TIME, [this](float dt) {
        myCamera->transform.Translate(PAN_SPEED * Config::LOCAL_SCALE * dt, 0);
    });
    Level::Play(nativePeople.Get(), NATIVE_DETECT_STATE, false);
    co_await Engine::Wait(SPOTTED_WAIT);
    ShowSelection();
}

void ArriveIsland::ShowSelection() { Level::ShowBoard(selectionObj.Get()); }

void ArriveIsland::ExecuteAction(int32_t) { Level::RunIntoForest(); }

void ArriveIsland::ListOutcomes(std::vector<LevelOutcome>& out) const {
    out.push_back(LevelOutcome::Popup(Level::FOREST_RUNNING));
}

}  // namespace Vorlund::Brackwater
