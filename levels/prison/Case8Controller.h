#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// Falling down the lift shaft the hero blows up his balloon; after a while it swells to full
// size and carries him up to the ceiling. There is no input: the scene always takes item 1.
class Case8Controller final : public Engine::Component, public ILevelOutcomes, public Engine::IAnimationNames {
public:
    static constexpr int32_t HIT_CEILING_CASE = 1;
    static constexpr int32_t HIT_GROUND_CASE = 2;
    static constexpr float MAX_SCALE = 3.0f;
    static constexpr std::string_view BLOW_UP = "blow up balloon";
    static constexpr std::string_view BLOW_NORMAL = "blow idle";
    static constexpr float FRAME_SPEED = 60.0f;  // the shaft scrolls fallingSpeed per 1/60 s, unscaled
    static constexpr float HELP_FIRST = 1.0f;
    static constexpr float HELP_PERIOD = 0.7f;
    static constexpr int GROWTH_FRAMES = 29;
    static constexpr float GROWTH_RATE = 0.18f;  // balloon scale per second while he blows
    static constexpr float BIGGEST_AT = 7.0f;
    static constexpr float FINAL_GROWTH = 6.0f;  // times the frame time, added per frame
    static constexpr float RISE_TIME = 2.0f;

    Engine::Ref<Engine::SkeletonAnimation> stickMan;
    Engine::Ref<Engine::SceneObject> background1;
    Engine::Ref<Engine::SceneObject> background2;
    Engine::Ref<Engine::SceneObject> balloon;

    void HelpUserTap();
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

    void Bind(Engine::Binder& b) override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(HIT_CEILING_CASE)); }
    void Start() override;

private:
    Engine::Routine Falling();
    Engine::Routine Grow();
    Engine::Routine BiggestSize();
    void Wrap();

    float fallingSpeed = 1;
    bool isGoingDown = true;
    float height = 0;
};

}  // namespace Vorlund::Brackwater
