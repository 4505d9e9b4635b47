#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
}

namespace Vorlund::Brackwater {

// Levitating from the novel: the stickman rises while he meditates, then sinks; taps on the
// bound control (GoUp) hold him up a little, but once he is down to FALL_POSITION he drops
// and the case fails. There is no way to win.
class Case15Controller final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    static constexpr std::string_view STATE1 = "Meditate";
    static constexpr std::string_view STATE2 = "Meditate2";
    static constexpr std::string_view STATE3 = "Meditate3";
    static constexpr std::string_view FAIL_CODE = "med";
    static constexpr std::string_view FAIL_CAPTION = "CASE15_CAPTION";
    static constexpr float MAX_SPEED = 0.05f;
    static constexpr float MIN_SPEED = -0.35f;
    static constexpr float DELTA_SPEED = 0.01f;
    static constexpr float FALL_POSITION = -12;
    static constexpr float FAIL_POSITION = -40;
    static constexpr float SPEED_TOLERANCE = 1e-5f;
    static constexpr float SPEED_UNITS = 120;  // speed × this = local units per second
    static constexpr float GRAVITY_STEP = -0.002f;  // speed change per frame while falling
    static constexpr float RISE_AFTER = 2;
    static constexpr float RISE_TIME = 8;
    static constexpr float FALL_AFTER = 1;
    static constexpr float STARE_PERIOD = 3;

    Engine::Ref<Engine::SceneObject> stickMan;

    // Bound to the scene's tap control.
    void GoUp();
    // Scheduled: he peeks around now and then while he may.
    void Stare();

    float Speed() const { return speed; }

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Fail(std::string(FAIL_CODE), std::string(FAIL_CAPTION))); }

private:
    Engine::SkeletonAnimation* Figure() const;
    bool Plays(std::string_view name) const;  // on track 0
    // Changes the speed only when the result stays in [MIN_SPEED, MAX_SPEED).
    void ChangeSpeed(float delta);
    void MoveUp(float dt);
    Engine::Routine Rise();
    Engine::Routine Fall();
    Engine::Routine StareOnce();

    float speed = 0.05f;
    bool canTap = false;
    bool canStare = true;
};

}  // namespace Vorlund::Brackwater
