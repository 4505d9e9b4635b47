/*
 * Declares a level component that can end in one way: its outcome list holds a single failure and
 * no next case. The scene objects it works with are Engine::Ref fields, the bullet template is
 * held by name, and the sequences are private methods that return Engine::Routine. Other code can
 * read the death flag through StickDie() but can't write it, because the flag itself is private.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Engine {
// Forward declarations are enough because the header uses these types only through pointers and
// Ref arguments; code that calls their members needs the full headers.
class Animator;
class Rigidbody2D;
class SceneObject;
class SkeletonAnimation;
}  // namespace Vorlund::Engine

namespace Vorlund::Brackwater {

class MarioFloor;

// Teleported into a platform game: the hero rises into the level, hops forward, and stands
// facing a turtle that fires waves of bullets until one hits him or his time runs out.
class Case35Controller final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    static constexpr const char* FAIL_CODE = "mario";
    static constexpr const char* STAND_STATE = "mario/mario stand";
    static constexpr const char* MOVE_STATE = "mario/mario move";
    static constexpr const char* JUMP_STATE = "mario/mario jump";
    static constexpr const char* DEATH_STATE = "mario/mario death";
    static constexpr const char* SHOT_STATE = "shot";  // the turtle's
    static constexpr float INTRO_TIME = 3.0f;
    static constexpr float BULLET_FLIGHT = 4.0f;
    static constexpr float BULLET_SPEED = 5.0f;

    Engine::Ref<Engine::SceneObject> step1;
    Engine::Ref<Engine::SceneObject> step2;
    Engine::Ref<Engine::SceneObject> stickMan;
    Engine::Ref<Engine::SceneObject> background;
    Engine::Ref<MarioFloor> floor;
    Engine::Ref<Engine::SceneObject> sourcePosition;
    Engine::Ref<Engine::SceneObject> pool;
    Engine::Ref<Engine::SceneObject> turtle;
    std::string bulletPrefab;  // template of one bullet
    Engine::Ref<Engine::SceneObject> tapObj;

    void SetStickStandAnim();
    void SetStickMoveAnim();
    void SetStickJumpAnim();
    void StickDieExecute();
    void ShotBullet(int32_t delay, int32_t direction);
    void ShotMultiBullet(int32_t level);
    void ShowSound();

    bool StickDie() const { return stickDie; }

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void Start() override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;
    // Appends without clearing, so entries already in out are kept.
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Fail(FAIL_CODE, "CASE35_CAPTION"));
    }

private:
    Engine::Routine Play();
    Engine::Routine Fire();
    // The bullet comes in as a raw pointer, which doesn't keep the object alive, so it has to
    // exist for as long as the routine uses it.
    Engine::Routine Fly(Engine::SceneObject* bullet, int32_t delay, int32_t direction);
    Engine::Routine Die();
    Engine::Routine Shot(int32_t level);
    Engine::SkeletonAnimation* Figure() const;
    Engine::Rigidbody2D* Body() const;

    // An ordinary per-instance field despite its upper-case name: it starts at 0 and can change at
    // run time.
    float VERTICAL_STEP = 0;
    bool stickDie = false;
    // Starts null and has to be assigned before it is first dereferenced.
    Engine::Animator* turtleAnimator = nullptr;
};

}  // namespace Vorlund::Brackwater
