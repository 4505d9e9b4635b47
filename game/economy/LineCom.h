#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Vorlund::Brackwater {

// One segment of a map path line. The segment the player is on the way along lights up.
class LineCom final : public Engine::Component {
public:
    static constexpr Engine::Color ON_THE_WAY{0.91796875f, 0.59765625f, 0.18359375f, 1};
    static constexpr Engine::Color PLAIN{1, 1, 1, 1};

    int32_t lineIndex = 0;

    // Colours the segment by whether it is the one at `dynamicLineIndex`; true when it is.
    bool UpdateLine(int32_t dynamicLineIndex);

    void Bind(Engine::Binder& b) override;
};

}  // namespace Vorlund::Brackwater
