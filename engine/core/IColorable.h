#pragma once
#include "engine/core/Math.h"

namespace Vorlund::Engine {

// Anything with a tint that colour and fade tweens can drive (sprites, images, texts, skeletons).
class IColorable {
public:
    virtual ~IColorable() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

}  // namespace Vorlund::Engine
