/*
 * Runs the whole shot case as a chain of timed routines. WalkIn scrolls the corridor, shows the
 * policeman and unlocks the hero, then PoliceShot starts the player's time window. ShowSelection
 * and PoliceShot race through two flags, isShowSelection and isPoliceShot, and whichever is set
 * first shuts the other out. ExecuteAction then plays the chosen shot: the bubble leads to the
 * next case, the smoke to a fail.
 */
#include "levels/prison/BubbeController.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"
#include "game/profile/PlayOptions.h"
#include "game/profile/UserProfile.h"
#include "levels/common/LevelKit.h"
#include "levels/prison/PoliceController.h"
#include "levels/prison/StickController.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(BubbeController);

namespace {

constexpr float WALK_SPEED = 4.2f;    // the corridor's scroll, unscaled
constexpr float PAN_SPEED = 72.0f;    // the camera's whip to the policeman, unscaled
constexpr float RUN_SPEED = 30.0f;    // the hero's run and the camera's pan to the store, unscaled
constexpr float RUN_END_X = 31.0f;    // where the hero leaves the picture
constexpr int32_t BUBBLE_DESCRIPTION = 2;
constexpr int32_t SMOKE_DESCRIPTION = 5;

}  // namespace

void BubbeController::Bind(Engine::Binder& b) {
    b.Field("background", background);
    b.Field("prisoner", prisoner);
    b.Field("police", police);
    b.Field("smokeBulletEffect", smokeBulletEffect);
    b.Field("stickCamera", stickCamera);
    b.Field("selectionObject", selectionObject);
    b.Field("storeObject", storeObject);
    b.Method("ShowSelection", &BubbeController::ShowSelection);
    b.Method("HideSelection", &BubbeController::HideSelection);
    b.Method("ShowBubbleSound", &BubbeController::ShowBubbleSound);
    b.Method("ShowSmokeSound", &BubbeController::ShowSmokeSound);
}

void BubbeController::Awake() {
    policeCom = police ? police->GetComponent<PoliceController>() : nullptr;
    stickCom = prisoner ? prisoner->GetComponent<StickController>() : nullptr;
    // Stays locked until WalkIn has finished the introduction.
    if (stickCom) stickCom->Lock = true;
    if (stickCamera) stickCamera->transform.Translate(-2.5f * Config::LOCAL_SCALE, 0);
    isFirstTime = true;
}

void BubbeController::Start() {
    if (isFirstTime) StartRoutine(WalkIn());
}

Engine::Routine BubbeController::WalkIn() {
    Stick::Signals::Get<ChangeSoundSpeed>().Dispatch(0.45f);
    Stick::Signals::Get<PlaySoundLoop>().Dispatch(SOUND_TYPE::WALKING);
    // The background must start right of zero or the walk is skipped; from x = 8.4 it takes 2
    // seconds.
    while (background->transform.localPosition.x > 0) {
        background->transform.Translate(-WALK_SPEED * Engine::Time::DeltaTime(), 0);
        co_await Engine::NextFrame();
    }
    // Both are set here so that camPos2 holds a usable position even if the pan below never runs.
    // The shots cut between them: camPos1 is the hero's view, camPos2 the policeman's.
    camPos1 = camPos2 = stickCamera->transform.Position();
    // Stops about one scaled unit short of the policeman. A frame can overshoot: at 60 frames a
    // second each step is 1.2 units.
    while (stickCamera->transform.Position().x < police->transform.Position().x - Config::LOCAL_SCALE) {
        stickCamera->transform.Translate(PAN_SPEED * Engine::Time::DeltaTime(), 0);
        camPos2 = stickCamera->transform.Position();
        co_await Engine::NextFrame();
    }
    Stick::Signals::Get<StopSound>().Dispatch();
    policeCom->Detect();
    co_await Engine::Wait(1.5f);
    policeCom->RaiseGun();
    co_await Engine::Wait(1.5f);
    CameraTo(camPos1);
    // The player can act from here on, so the time window starts right after it.
    stickCom->Lock = false;
    stickCom->Idle();
    StartRoutine(PoliceShot());
}

// The player's time window: the policeman fires unless the board came first.
Engine::Routine BubbeController::PoliceShot() {
    co_await Engine::Wait(PlayOptions::ReactionTime(REACTION_TIME));
    // An open board or a dead policeman cancels the shot for good, as this routine does not run
    // again.
    if (isShowSelection || policeCom->IsDie) co_return;
    // Set before the shot, so that a tap during the waits below can no longer open the board.
    isPoliceShot = true;
    policeCom->Shot();
    HideSelection();
    co_await Engine::Wait(0.5f);
    stickCom->Die();
    co_await Engine::Wait(2.0f);
    HideSelection();
    Level::Fail(*this, POLICE_SHOT, "CASE1_CAPTION");
}

void BubbeController::ShowSelection() {
    if (isPoliceShot) return;
    // Not cleared when the board is hidden, so the policeman holds his fire from now on.
    isShowSelection = true;
    Level::ShowBoard(selectionObject.Get());
    if (stickCom) stickCom->Lock = true;
}

void BubbeController::HideSelection() { Level::HideBoard(selectionObject.Get()); }

void BubbeController::ExecuteAction(int32_t type) {
    // Items count from 1 and the enum from 0: item 1 is BUBBLE, item 2 is SMOKE. Anything else,
    // such as 0, falls to the default and does nothing.
    switch (static_cast<BULLET_TYPE>(type - 1)) {
        case BULLET_TYPE::BUBBLE: StartRoutine(BubbleShot()); break;
        case BULLET_TYPE::SMOKE: StartRoutine(SmokeShot()); break;
        default: break;
    }
}

void BubbeController::ShowBubbleSound() { Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::BUBBLE_BULLET); }
void BubbeController::ShowSmokeSound() { Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::TEAR_GAS); }

void BubbeController::CameraTo(Engine::Vector3 position) { stickCamera->transform.SetPosition(position); }

Engine::Routine BubbeController::BubbleShot() {
    if (Case* window = Level::CaseOf(*this)) window->SetDescription(BUBBLE_DESCRIPTION);
    if (UserProfile::IsDiscoveredShotBubble()) UserProfile::AddDiscoverCaseCount();
    // Runs alongside this routine and sounds halfway through the one-second wait below, before the
    // cut to the policeman.
    Invoke("ShowBubbleSound", 0.5f);
    stickCom->Shot();
    co_await Engine::Wait(1.0f);
    CameraTo(camPos2);
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::BALLON_DEFLATE);
    policeCom->Die1();
    co_await Engine::Wait(0.5f);
    policeCom->Die2();
    co_await Engine::Wait(2.0f);
    stickCom->Run();
    // World units: from x = 1 the run to 31 takes a second.
    while (prisoner->transform.Position().x < RUN_END_X) {
        prisoner->transform.Translate(RUN_SPEED * Engine::Time::DeltaTime(), 0);
        co_await Engine::NextFrame();
    }
    prisoner->SetActive(false);
    while (stickCamera->transform.localPosition.x < storeObject->transform.localPosition.x) {
        // Both sides of the test are local positions, so the camera and the store need parents
        // with matching coordinates for the pan to end in the right place.
        stickCamera->transform.localPosition.x += RUN_SPEED * Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    co_await Engine::Wait(1.0f);
    Stick::Signals::Get<StopSound>().Dispatch();
    Level::Next(*this, 0);
}

Engine::Routine BubbeController::SmokeShot() {
    if (Case* window = Level::CaseOf(*this)) window->SetDescription(SMOKE_DESCRIPTION);
    if (UserProfile::IsDiscoveredShotSmoke()) UserProfile::AddDiscoverCaseCount();
    Invoke("ShowSmokeSound", 0.5f);
    stickCom->Shot();
    // Called as the hero fires, well before the smoke is shown; PoliceShot also tests the
    // policeman's IsDie.
    policeCom->ForceDie();
    co_await Engine::Wait(1.0f);
    CameraTo(camPos2);
    // Started as its own routine, so the cloud's lifetime does not delay the steps below. The
    // waits here add up to 10.8 seconds before the fail, whatever the cloud does.
    StartRoutine(SmokeCloud());
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::GAS_RELEASE);
    co_await Engine::Wait(3.0f);
    policeCom->Discomfort();
    co_await Engine::Wait(2.0f);
    CameraTo(camPos1);
    stickCom->IdleBeforeSmoke();
    co_await Engine::Wait(1.8f);
    stickCom->Discomfort();
    co_await Engine::Wait(3.0f);
    Level::Fail(*this, SMOKE_DIE, "CASE5_CAPTION");
}

// The cloud lives as long as its particles' lifetime multiplier says, in seconds.
Engine::Routine BubbeController::SmokeCloud() {
    const Engine::Template* effect =
        smokeBulletEffect.empty() ? nullptr : Engine::TemplateLibrary::Load(smokeBulletEffect);
    // Without a template or a world there is no cloud, but SmokeShot still plays to its end.
    if (!effect || !GetWorld()) co_return;
    Engine::SceneObject* cloud = effect->Instantiate(*GetWorld(), gameObject());
    cloud->transform.SetPosition(police->transform.Position());
    auto* particles = cloud->GetComponent<Engine::ParticleSystem>();
    // With no particle system the wait is zero and the cloud is removed almost at once; a
    // multiplier of 4 keeps it for 4 seconds.
    co_await Engine::Wait(particles ? particles->startLifetimeMultiplier : 0.0f);
    Engine::Destroy(cloud);
}

}  // namespace Vorlund::Brackwater
