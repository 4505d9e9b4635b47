/*
 * Holds the timetable, scene references and state of a quiz with one win and one loss. Cloud calls
 * ShowBlackCloud for the win, and a timer set in Start calls TimeOut for the loss. After a win
 * some delays are chained and others run in parallel, so a change to one may shift what follows it
 * or only its own branch.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace Vorlund::Engine

namespace Vorlund::Brackwater {

// The rain quiz: the player drags the clouds together (Cloud) within FAIL_WAITING_TIME; the
// black cloud rains on the farmers' field and the case succeeds, or the time runs out.
class Case34Controller final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    // Used both by ListOutcomes and by the fail call in TimeOut, so the listed outcome and the
    // real one agree.
    static constexpr std::string_view FAIL_CODE = "34rain";
    static constexpr std::string_view FAIL_CAPTION = "CASE34_CAPTION";
    static constexpr int32_t QUIZ_ID = 1;
    static constexpr std::string_view WORKING = "hoe_1";
    static constexpr std::string_view RAIN_1 = "hoe_2";
    static constexpr std::string_view RAIN_2 = "hoe_3";
    // Seconds from Start, so the player has two minutes.
    static constexpr float FAIL_WAITING_TIME = 120;
    static constexpr float BLACK_CLOUD_TIME = 0.5f;
    static constexpr float BLACK_CLOUD_SCALE = 3;
    static constexpr int32_t START_LEVEL = 16;
    // Stored in LastScene, not at the moment the clouds meet.
    static constexpr int32_t WIN_LEVEL = 17;
    static constexpr float HOE_GAP = 0.3f;
    // Counted from the black cloud: with FARMER_GAP, the first farmer reacts at 0.5 s, the second
    // at 0.6 and the third at 0.7.
    static constexpr float RAIN_AFTER = 0.5f;
    static constexpr float FARMER_GAP = 0.1f;
    // This wait and the next two run one after another, so raising it also delays the cheer and
    // the green ground.
    static constexpr float WET_AFTER = 2;
    static constexpr float CHEER_AFTER = 2;
    static constexpr float GREEN_AFTER = 1;
    static constexpr float GREEN_TIME = 3;
    static constexpr float LAST_SCENE_AT = 9;  // after the black cloud

    // The order here is the order in which the farmers start hoeing and later react to the rain.
    std::vector<Engine::Ref<Engine::SkeletonAnimation>> stickSkeletons;
    Engine::Ref<Engine::SceneObject> whiteCloud;
    Engine::Ref<Engine::SceneObject> blackCloud;
    Engine::Ref<Engine::SceneObject> rainObject;
    Engine::Ref<Engine::SceneObject> ground1;
    // Held as a renderer because its colour is tweened; it is shown through its game object.
    Engine::Ref<Engine::SpriteRenderer> ground2;
    Engine::Ref<Engine::SceneObject> happyObject;
    Engine::Ref<Engine::SceneObject> questionObj;
    Engine::Ref<Engine::SceneObject> videoHintButton;

    // Cloud: the clouds met.
    void ShowBlackCloud();
    // Scheduled.
    void LastScene();
    void TimeOut();

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnDisable() override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Success());
        out.push_back(LevelOutcome::Fail(std::string(FAIL_CODE), std::string(FAIL_CAPTION)));
    }

private:
    Engine::Routine StartHoeing();
    Engine::Routine RainOnFarmers();
    Engine::Routine WetGround();

    // Set when the result is settled, before LastScene reports a win, and not cleared again.
    bool isShowResult = false;
};

}  // namespace Vorlund::Brackwater
