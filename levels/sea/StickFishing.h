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
class SkeletonAnimation;
}

namespace Vorlund::Brackwater {

class TapHint;

// The hero fishing from the boat: each tap is a pull on the line; the third hooks the
// shark, which pulls him into the sea.
class StickFishing final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    static constexpr const char* FISHING_DIE = "fish";
    static constexpr int32_t MAX_PULL = 3;
    static constexpr float DELAY_IDLE = 2.0f;
    static constexpr float PULL_LOCK_TIME = 1.5f;  // the next pull is taken this long after one
    static constexpr float HINT_AT = 1.0f;

    std::string preparePull;
    std::string cachedShark;
    std::string bePulled;
    std::string idle;
    Engine::Ref<TapHint> tapObject;

    int32_t PullCount() const { return pullCount; }

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Fail(FISHING_DIE, "CASE26_CAPTION"));
    }

private:
    Engine::Routine Prepare();
    Engine::Routine Pull();
    Engine::Routine Hooked();
    void ShowHint();
    Engine::SkeletonAnimation* Figure() const;

    int32_t pullCount = 0;
    bool lockFishing = false;
};

}  // namespace Vorlund::Brackwater
