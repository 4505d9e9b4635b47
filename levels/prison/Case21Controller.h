#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
}

namespace Vorlund::Brackwater {

// Hidden in the office's recycle bin while an officer types: the player must keep still.
// A tap on the scene (TapPlace) gives him away; untouched, the hiding plays back down and the
// case goes on.
class Case21Controller final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    static constexpr std::string_view FAIL_CODE = "ofcer";
    static constexpr std::string_view FAIL_CAPTION = "CASE21_CAPTION";
    static constexpr std::string_view UNDER_RECYCLE_ANIM = "recycle bin 2";
    static constexpr std::string_view TYPING_ANIM = "police/police 9";
    static constexpr float GLIDE_AFTER = 1.5f;
    static constexpr float GLIDE_STEP = 0.1f;  // of the way, per frame
    static constexpr float MANHOLE_OPEN_AT = 3;
    static constexpr float MANHOLE_REMOVE_AFTER = 5;
    static constexpr float SOUND_VOLUME = 0.3f;
    static constexpr float REWIND_TO = 1;    // seconds into the hiding animation
    static constexpr float NOTICED_TYPING_FROM = 3;
    static constexpr float FAIL_AFTER_NOTICE = 2;

    Engine::Ref<Engine::SkeletonAnimation> stickSkeleton;
    Engine::Ref<Engine::SkeletonAnimation> policeSkeleton;
    Engine::Ref<Engine::SceneObject> hint;
    Engine::Ref<Engine::SceneObject> stickCamera;

    // The camera's way from the officer to the bin, taken as the component is made.
    const Engine::Vector3 CAMERA_DISTANCE;
    bool IsCameraMoving = false;

    Case21Controller();

    // TapPlace: the officer looks up.
    void MakePoliceNoticed();
    // Scheduled sounds from the corridor.
    void ManholeOpen();
    void ManholeRemove();

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Next(0));
        out.push_back(LevelOutcome::Fail(std::string(FAIL_CODE), std::string(FAIL_CAPTION)));
    }

private:
    Engine::Routine Hide();
    Engine::Routine Glide();
    Engine::Routine Noticed();

    bool isNoticed = false;
    bool hasGlided = false;
};

}  // namespace Vorlund::Brackwater
