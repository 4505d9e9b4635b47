#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Engine {
class Image;
}

namespace Vorlund::Brackwater {

// Draws a reel's strip as a turning drum behind its window: the symbol in the middle full
// size, its neighbours squeezed and darkened towards the window's edges. The strip holds
// the symbols in a loop, each one above the one before it, so the strip moving down by one
// symbol shows the next one.
class ReelDrum final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Image>> cells;  // pictures reused for the visible symbols
    std::vector<std::string> symbolSprites;         // picture of each symbol value
    float radius = 110;                             // reference pixels from the middle to the edge
    float symbolAngle = 1.27f;                      // radians between two symbols on the drum
    int32_t firstValue = 2;                         // symbol in the middle at strip position 0

    // Shows the strip moved down by `symbols` (fractions turn the drum part way); `blur` from
    // 0 to 1 smears the symbols of a drum turning at full speed.
    void Show(float symbols, float blur = 0);
    // Symbol value at a whole strip position.
    int32_t ValueAt(int32_t position) const;

    void Bind(Engine::Binder& b) override;
    void Awake() override;
};

}  // namespace Vorlund::Brackwater
