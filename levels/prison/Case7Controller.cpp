/*
 * Runs a lift-hall scene that can open in two ways but ends in the same run and choice board.
 * OnPropertiesSet or Start calls Play, and the playing flag lets only the first call through. Play
 * either schedules the run directly or starts ArriveThroughPortal, which schedules it once the
 * portal sequence is over. WalkToTheLift then launches RunToTheLift, which scrolls the background,
 * plays the stopping clips and shows the board.
 */
#include "levels/prison/Case7Controller.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"
#include "levels/common/PortalArrival.h"
#include "levels/common/WindowVariant.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case7Controller);

void Case7Controller::Bind(Engine::Binder& b) {
    steps.Bind(b);
    b.Field("stickMan", stickMan);
    b.Field("background", background);
    b.Field("stickManPortalSkeleton", stickManPortalSkeleton);
    b.Field("stickPortalSkeleton", stickPortalSkeleton);
    b.Field("selection", selection);
    // Invoke finds methods by these strings, so the names used in Play and ArriveThroughPortal
    // must match the ones bound here.
    b.Method("WalkToTheLift", &Case7Controller::WalkToTheLift);
    b.Method("PlayParkour", &Case7Controller::PlayParkour);
    b.Method("GoToQuiz", &Case7Controller::GoToQuiz);
    b.Method("BackFromQuiz", &Case7Controller::BackFromQuiz);
}

void Case7Controller::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    const Engine::SkeletonAnimation* runner = Level::FigureOf(stickMan.Get());
    for (const char* name : {RUN_ANIM, STOP_RUN_ANIM, LOOK_ELEVATOR_ANIM, STAND_BACK_ANIM}) out.push_back({runner, name});
}

void Case7Controller::Awake() {
    // Without an enclosing Case nothing is registered, and Start is left to begin the scene.
    if (Case* window = Level::CaseOf(*this)) window->AddPropertyListener(this);
}

// A missing variant counts as 0; every other number, not just 1, takes the portal opening.
void Case7Controller::OnPropertiesSet() { Play(Level::WindowVariant(*this).value_or(0)); }

// A hall opened without properties (a jump, a test) plays as the normal flow.
void Case7Controller::Start() {
    if (!playing) Play(0);
}

void Case7Controller::Play(int32_t variantId) {
    // A second pass would schedule the run twice and shift the hero by START_SHIFT twice.
    if (playing) return;
    playing = true;
    if (variantId == 0) {
        steps.Show(1, {2, 3});
        // The sound comes first despite the order of these lines: 0.7 s against 3 s for the run.
        Invoke("WalkToTheLift", WALK_DELAY);
        Invoke("PlayParkour", PARKOUR_DELAY);
        return;
    }
    steps.Show(3, {1, 2});
    StartRoutine(ArriveThroughPortal());
}

Engine::Routine Case7Controller::ArriveThroughPortal() {
    co_await Level::PortalArrival(stickManPortalSkeleton.Get(), stickPortalSkeleton.Get());
    // Here the run leads: it starts 0.5 s after the arrival and the sound follows 0.2 s later.
    Invoke("WalkToTheLift", PORTAL_WALK_DELAY);
    Invoke("PlayParkour", PARKOUR_DELAY);
}

void Case7Controller::WalkToTheLift() { StartRoutine(RunToTheLift()); }

void Case7Controller::PlayParkour() { Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::PARKOUR); }

Engine::Routine Case7Controller::RunToTheLift() {
    // Either opening may have led here, so the steps of both are hidden.
    steps.Hide(3);
    steps.Hide(1);
    stickMan->transform.Translate(START_SHIFT * Config::LOCAL_SCALE, 0);
    steps.Show(2);
    auto* runner = Level::FigureOf(stickMan.Get());
    Level::Play(runner, RUN_ANIM, true);
    // The hero stays in place while the background slides left, about 10 * 3 = 30 units times
    // LOCAL_SCALE in all. Multiplying by dt keeps that distance the same at any frame rate.
    co_await Engine::MoveFor(RUN_TIME, [this](float dt) {
        background->transform.Translate(-RUN_SPEED * Config::LOCAL_SCALE * dt, 0);
    });
    Level::Play(runner, STOP_RUN_ANIM, false);
    Level::Queue(runner, LOOK_ELEVATOR_ANIM, false);
    Level::Queue(runner, STAND_BACK_ANIM, false);
    // A fixed wait, not tied to the length of the three clips: if together they last longer than 4
    // s, the freeze comes before they end.
    co_await Engine::Wait(LOOK_TIME);
    Level::Freeze(runner);
    Level::ShowBoard(selection.Get());
}

void Case7Controller::GoToQuiz() { Level::Next(*this, ELEVATOR_ITEM_ID); }

void Case7Controller::BackFromQuiz() {
    Stick::Navigator::CloseCurrentPopup();
    Stick::Navigator::ShowCurrentWindow();
}

}  // namespace Vorlund::Brackwater
