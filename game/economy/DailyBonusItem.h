#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/visual/Image.h"

namespace Vorlund::Brackwater {

// One day's tile of the daily bonus popup: plain, highlighted as today's, or marked claimed.
class DailyBonusItem final : public Engine::Component {
public:
    static inline const std::string TAG = "DailyBonusObj";

    Engine::Ref<Engine::Image> normalFrame;
    Engine::Ref<Engine::Image> highlightFrame;
    Engine::Ref<Engine::Image> claimedMark;
    int32_t dayNum = 1;  // 1 to 5

    void Bind(Engine::Binder& b) override;
    // Shows the tile as seen on the day of `step`.
    void Refresh(int32_t step);
};

}  // namespace Vorlund::Brackwater
