#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"
#include "levels/common/Steps.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
}

namespace Vorlund::Brackwater {

// The UP ending: on the roof the lift opens between two police while a helicopter takes off,
// the police give chase and wave the helicopters off, and the hero floats away on a balloon.
class Case19Controller final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    static constexpr std::string_view HELI_TAKE_OFF = "Helicopter";
    static constexpr std::string_view ELEVATOR_OPEN = "elevator_open";
    static constexpr std::string_view POLICE1_TALK = "police/police 13";
    static constexpr std::string_view POLICE2_TALK = "police/police 14";
    static constexpr std::string_view POLICE_RUN = "police/police 15";
    static constexpr std::string_view POLICE_STOP = "police/police 16";
    static constexpr std::string_view POLICE_WAVE = "police/police 17";
    static constexpr float ELEVATOR_OPENS_AT = 5;
    static constexpr float DOOR_SOUND_AFTER = 2.7f;  // after the doors start to open
    static constexpr float TALK_AFTER = 1;
    static constexpr float TALK_TIME = 6;
    static constexpr float HELI_FLY_TIME = 0.9f;
    static constexpr float HELI_FLY_SPEED = 50;      // × speed, per second
    static constexpr float CHASE_SPEED = 100;        // × speed, per second
    static constexpr float CHASE_TIME = 0.8f;
    static constexpr float RUN_FROM = 0.05f;         // into the chase
    static constexpr float HELI2_SPEED = 15;
    static constexpr float HELI2_TIME = 0.5f;
    static constexpr float STOP_GAP = 0.3f;
    static constexpr float WAVE_TIME = 2;
    static constexpr float BALLOON_SPEED = 2;
    static constexpr float BALLOON_TIME = 10;
    static constexpr float SUCCESS_AFTER = 1;   // into step 3
    static constexpr float PANEL_AFTER = 5;

    Engine::Ref<Engine::SkeletonAnimation> elevatorSkeleton;
    Engine::Ref<Engine::SkeletonAnimation> helicopterStep1Skeleton;
    Engine::Ref<Engine::SceneObject> helicopter1;
    Engine::Ref<Engine::SceneObject> helicopter2;
    Engine::Ref<Engine::SkeletonAnimation> police1SkeletonForStep1;
    Engine::Ref<Engine::SkeletonAnimation> police2SkeletonForStep1;
    Engine::Ref<Engine::SkeletonAnimation> police1Skeleton;
    Engine::Ref<Engine::SkeletonAnimation> police2Skeleton;
    Steps steps;
    Engine::Ref<Engine::SceneObject> background;
    Engine::Ref<Engine::SceneObject> baloon;

    // Scheduled.
    void ElevatorDoorSound();
    void ShowSuccess();

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnDisable() override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Success()); }

private:
    Engine::Routine Step1();
    Engine::Routine TakeOff();
    Engine::Routine Step2();
    Engine::Routine Step3();
    // A plain pointer: the target belongs to the same window, which outlives the routine.
    static Engine::Routine Fly(Engine::SceneObject* target, float speed, float duration);

    float speed = 0.15f;
};

}  // namespace Vorlund::Brackwater
