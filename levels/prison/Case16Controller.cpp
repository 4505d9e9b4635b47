/*
 * Stages the arrival on the roof and leads it to the quiz and then the board. Play picks the route
 * from the window's variant: the stairs and the portal go straight to the roof, while the spring
 * waits for taps that end in Jump. All routes meet in OpenQuiz, and ShowSelection closes the quiz
 * and brings up the board. The playing flag lets one route start, and blocking shuts out taps
 * wherever they have no part.
 */
#include "levels/prison/Case16Controller.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Done.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/visual/SpriteRenderer.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Case.h"
#include "game/profile/UserProfile.h"
#include "game/quizzes/QuizSection.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"
#include "levels/common/PortalArrival.h"
#include "levels/common/TapHint.h"
#include "levels/common/WindowVariant.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case16Controller);

void Case16Controller::Bind(Engine::Binder& b) {
    steps.Bind(b);
    b.Field("spring", spring);
    b.Field("feet", feet);
    b.Field("tapHint", tapHint);
    b.Field("stickSkeleton", stickSkeleton);
    b.Field("stickLandSkeleton", stickLandSkeleton);
    b.Field("stickPortalSkeleton", stickPortalSkeleton);
    b.Field("stickManPortalSkeleton", stickManPortalSkeleton);
    b.Field("quizSection", quizSection);
    b.Field("selection", selection);
    // Invoke finds its methods by these strings, so the names here and in the Invoke calls must
    // stay the same.
    b.Method("OpenQuiz", &Case16Controller::OpenQuiz);
    b.Method("ResetSoundSpeed", &Case16Controller::ResetSoundSpeed);
    b.Method("ShowSelection", &Case16Controller::ShowSelection);
}

void Case16Controller::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({stickSkeleton.Get(), JUMPING_STATE});
    out.push_back({stickLandSkeleton.Get(), FINISH_JUMPING_STATE});
}

void Case16Controller::Awake() {
    if (Case* window = Level::CaseOf(*this)) window->AddPropertyListener(this);
}

// Properties that carry no variant count as the stairs.
void Case16Controller::OnPropertiesSet() { Play(Level::WindowVariant(*this).value_or(VARIANT_STAIRS)); }

// A roof opened without properties (a jump, a test) plays as reached by the stairs.
void Case16Controller::Start() {
    UserProfile::SetUserLevel(USER_LEVEL);
    if (!playing) Play(VARIANT_STAIRS);
}

void Case16Controller::Play(int32_t variantId) {
    // The first call wins, so Start and a later property change cannot restart a route or switch
    // to another.
    if (playing) return;
    playing = true;
    switch (variantId) {
        case VARIANT_STAIRS:
        case VARIANT_STAIRS_AGAIN:
            ShowRoof();
            // The stairs share step 4 with the portal route, so the portal figure has to be hidden
            // here.
            stickPortalSkeleton->Owner().SetActive(false);
            Invoke("OpenQuiz", STAIRS_QUIZ_DELAY);
            break;
        case VARIANT_SPRING:
            // The one route that leaves blocking false, and so the one where taps are counted.
            steps.Show(1, {2, 3, 4});
            tapHint->StartPulses(0, HINT_PERIOD, 0);
            break;
        case VARIANT_PORTAL:
            ShowRoof();
            StartRoutine(ArriveThroughPortal());
            break;
        default:
            blocking = true;  // an unknown way up leaves the scene as it is, taps included
            break;
    }
}

void Case16Controller::ShowRoof() {
    blocking = true;
    steps.Show(4, {1, 2, 3});
}

void Case16Controller::OnPointerDown(const Engine::PointerEvent&) {
    if (showSelection || blocking) return;
    tapCount += 1;
    // Taps 1 to 9 each compress the spring, lowering its y scale by 0.09 in all; the tenth
    // launches him without a further squeeze.
    if (tapCount >= TAP_REQUIRE) {
        // Set before the routine starts, so that more taps cannot launch a second jump.
        blocking = true;
        StartRoutine(Jump());
        return;
    }
    Compress();
}

// Squashes the spring one step and lowers the feet by what its top came down.
void Case16Controller::Compress() {
    // The height is measured before and after the scale change because the scale step is not
    // itself a distance. If it drops from 2.0 to 1.98, the feet go down by 0.02.
    const float before = spring->Bounds().Size().y;
    Engine::Vector3& scale = spring->Owner().transform.localScale;
    scale = {1, scale.y - SCALE_STEP, scale.z};
    const float after = spring->Bounds().Size().y;
    feet->transform.Translate(0, -(before - after));
}

Engine::Routine Case16Controller::Jump() {
    steps.Show(2, {1});
    auto flight = Level::Play(stickSkeleton.Get(), JUMPING_STATE, false);
    Level::SetTimeScale(stickSkeleton.Get(), FLIGHT_TIME_SCALE);
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::BOING);
    Stick::Signals::Get<ChangeSoundSpeed>().Dispatch(BOING_PITCH);
    // Runs on its own timer, whatever the length of the flight.
    Invoke("ResetSoundSpeed", BOING_RESET);
    // The landing figure appears only when the flight animation is over, so the two steps follow
    // without a gap or overlap.
    co_await Engine::Done(flight);
    steps.Show(3, {2});
    Level::Play(stickLandSkeleton.Get(), FINISH_JUMPING_STATE, false);
    Level::SetTimeScale(stickLandSkeleton.Get(), FLIGHT_TIME_SCALE);
    Invoke("OpenQuiz", LANDING_QUIZ_DELAY);
}

Engine::Routine Case16Controller::ArriveThroughPortal() {
    co_await Level::PortalArrival(stickManPortalSkeleton.Get(), stickPortalSkeleton.Get());
    OpenQuiz();
}

// The namespace is spelled out because inside the class the bare name means this method, not the
// signal.
void Case16Controller::ResetSoundSpeed() { Stick::Signals::Get<Brackwater::ResetSoundSpeed>().Dispatch(); }

void Case16Controller::OpenQuiz() {
    if (quizSection) quizSection->OpenQuiz();
}

void Case16Controller::ShowSelection() {
    if (quizSection) quizSection->CloseQuiz();
    Level::ShowBoard(selection.Get());
    // Keeps later taps from reaching the spring once the board is up.
    showSelection = true;
}

}  // namespace Vorlund::Brackwater
