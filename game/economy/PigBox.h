#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Engine {
class Text;
}

namespace Vorlund::Brackwater {

// The piggy bank: every fail drops one in, up to FAIL_PIG_LIMIT; a full box breaks on a tap
// for its prize and starts again from empty. The count lives in the profile, so the box on
// home shows what the game scene's box collected during play.
class PigBox final : public Engine::Component {
public:
    static constexpr int32_t MAX_LENGTH = 300;  // bar scale when full
    static constexpr int32_t PRIZE = 29000;
    static constexpr int32_t BURST_COINS = 6;
    static constexpr float PAYOUT_DELAY = 1.0f;  // seconds from the break to the payout
    static constexpr float FILL_TIME = 0.3f;

    Engine::Ref<Engine::Text> failText, targetText;
    Engine::Ref<Engine::SceneObject> progress, notify;
    int32_t targetMoney = PRIZE;
    // Counts fails into the profile. One box that lives through play counts; boxes on
    // windows only show and break it, so no fail is counted twice.
    bool countsFails = true;

    // The box's tap.
    void Claim();
    void UpdateFailUI();
    bool IsClaiming() const { return isClaiming; }

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTotalFailIncrement(int32_t totalFails);
    Engine::Routine PayAfterDelay();
    void Pay();

    bool isClaiming = false;
};

}  // namespace Vorlund::Brackwater
