/*
 * Settles a timed quiz as a win or a loss. Start schedules TimeOut, while ShowBlackCloud is called
 * from outside; both test and set isShowResult, so the first to come decides and the other returns
 * at once. A win starts RainOnFarmers and WetGround side by side and schedules LastScene, which
 * reports the success. A loss is reported straight from TimeOut.
 */
#include "levels/island/Case34Controller.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/visual/SpriteRenderer.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/profile/UserProfile.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case34Controller);

void Case34Controller::Bind(Engine::Binder& b) {
    b.Field("stickSkeletons", stickSkeletons);
    b.Field("whiteCloud", whiteCloud);
    b.Field("blackCloud", blackCloud);
    b.Field("rainObject", rainObject);
    b.Field("ground1", ground1);
    b.Field("ground2", ground2);
    b.Field("happyObject", happyObject);
    b.Field("questionObj", questionObj);
    b.Field("videoHintButton", videoHintButton);
    // Invoke looks these two up by name, so the strings have to match the ones passed in Start and
    // ShowBlackCloud.
    b.Method("LastScene", &Case34Controller::LastScene);
    b.Method("TimeOut", &Case34Controller::TimeOut);
}

void Case34Controller::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    for (const auto& farmer : stickSkeletons)
        for (std::string_view name : {WORKING, RAIN_1, RAIN_2}) out.push_back({farmer.Get(), std::string(name)});
}

// Makes a scene reference optional: one that is not set is skipped.
static void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Case34Controller::Start() {
    StartRoutine(StartHoeing());
    SetActive(blackCloud, false);
    // A win does not cancel this call; isShowResult turns a late TimeOut into a no-op.
    Invoke("TimeOut", FAIL_WAITING_TIME);
    UserProfile::SetUserLevel(START_LEVEL);
    Analytics::GameAnalytics::Instance().LogQuiz(QUIZ_ID, Analytics::QUIZ_STATE::START);
}

Engine::Routine Case34Controller::StartHoeing() {
    for (const auto& farmer : stickSkeletons) {
        // The wait comes before each clip, so three farmers start at 0.3, 0.6 and 0.9 s and do not
        // hoe in step.
        co_await Engine::Wait(HOE_GAP);
        Level::Play(farmer.Get(), WORKING, true);
    }
}

void Case34Controller::ShowBlackCloud() {
    // Without this a second meeting of the clouds would start both routines and schedule LastScene
    // again, and a meeting after the time ran out would turn a loss into a win.
    if (isShowResult) return;
    SetActive(videoHintButton, false);
    SetActive(questionObj, false);
    isShowResult = true;
    SetActive(whiteCloud, false);
    if (blackCloud) {
        blackCloud->SetActive(true);
        Engine::Tween::Scale(blackCloud.Get(), Engine::Vector3{BLACK_CLOUD_SCALE, BLACK_CLOUD_SCALE, 1}, BLACK_CLOUD_TIME);
    }
    StartRoutine(RainOnFarmers());
    StartRoutine(WetGround());
    // Runs on its own timer and does not wait for the routines. The ground needs 2 + 2 + 1 s of
    // waits and a 3 s tween, so it is done at about 8 s, one second before this.
    Invoke("LastScene", LAST_SCENE_AT);
}

Engine::Routine Case34Controller::RainOnFarmers() {
    co_await Engine::Wait(RAIN_AFTER);
    for (const auto& farmer : stickSkeletons) {
        if (auto entry = Level::Play(farmer.Get(), RAIN_1, false)) {
            // The callback runs after the loop has moved on, so it holds its own copy of the
            // reference. The looping clip starts only once the first has completed.
            Engine::Ref<Engine::SkeletonAnimation> figure = farmer;
            entry->OnComplete = [figure](Engine::TrackEntry&) { Level::Play(figure.Get(), RAIN_2, true); };
        }
        co_await Engine::Wait(FARMER_GAP);
    }
}

Engine::Routine Case34Controller::WetGround() {
    co_await Engine::Wait(WET_AFTER);
    SetActive(rainObject, true);
    co_await Engine::Wait(CHEER_AFTER);
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::CHEERING);
    co_await Engine::Wait(GREEN_AFTER);
    SetActive(ground1, false);
    if (ground2) {
        ground2->gameObject()->SetActive(true);
        // The tween is given only its target, so the starting colour has to be set first: half
        // grey at half opacity, rising to opaque white.
        ground2->SetColor(Engine::Color{0.5f, 0.5f, 0.5f, 0.5f});
        Engine::Tween::Color(ground2.Get(), Engine::Color{1, 1, 1, 1}, GREEN_TIME);
    }
}

void Case34Controller::LastScene() {
    SetActive(happyObject, true);
    Level::Succeed(*this);
    UserProfile::SetUserLevel(WIN_LEVEL);
    Analytics::GameAnalytics::Instance().LogQuiz(QUIZ_ID, Analytics::QUIZ_STATE::SUCCESS);
}

void Case34Controller::TimeOut() {
    if (isShowResult) return;
    isShowResult = true;
    SetActive(questionObj, false);
    Level::Fail(*this, FAIL_CODE, FAIL_CAPTION);
}

void Case34Controller::OnDisable() { Stick::Signals::Get<PlayBackgroundMusic>().Dispatch(BACKGROUND_TYPE::BG_HOME); }

}  // namespace Vorlund::Brackwater
