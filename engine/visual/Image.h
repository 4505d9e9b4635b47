#pragma once
#include <string>

#include "engine/visual/Graphic.h"

namespace Vorlund::Engine {

// A picture (by image name) or a plain tinted rectangle on a canvas.
class Image final : public Graphic {
public:
    std::string sprite;  // image name; empty draws the rectangle in `color`

    // Sizes the element to its picture's pixels; a picture that is not loaded keeps the size.
    void SetNativeSize();

    void Bind(Binder& b) override;
};

}  // namespace Vorlund::Engine
