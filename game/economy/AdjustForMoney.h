#pragma once
#include "engine/core/Component.h"

namespace Vorlund::Brackwater {

// Shrinks the money display on screens taller than 16:9 so that it keeps its place.
class AdjustForMoney final : public Engine::Component {
public:
    // The display's scale on a 16:9 screen. The interface canvases lay out in reference
    // pixels, so the game's templates set 1.
    float baseScale = 100.0f;

    void Bind(Engine::Binder& b) override;
    void Start() override;
};

}  // namespace Vorlund::Brackwater
