#pragma once
#include <string>

#include "engine/visual/Graphic.h"

namespace Vorlund::Engine {

// A picture (by image name) or a tinted rectangle on a canvas. The rectangle may have
// round corners, a dark outline, a soft shadow and, on buttons, a darker bottom edge that
// disappears while the button is held down.
class Image final : public Graphic {
public:
    static constexpr Color DEFAULT_OUTLINE{0x2b / 255.0f, 0x2b / 255.0f, 0x2b / 255.0f, 1};
    static constexpr float EDGE_SHADE = 0.72f;  // bottom edge colour when edgeColor is unset

    std::string sprite;  // image name (NAME.png, or NAME.svg drawn at its size); empty draws the rectangle

    float cornerRadius = 0;  // reference pixels; half the shorter side or more makes a pill or a circle
    float outlineWidth = 0;  // reference pixels, inside the rectangle
    Color outlineColor = DEFAULT_OUTLINE;
    Color shadowColor{0, 0, 0, 0};  // no shadow while transparent
    Vector2 shadowOffset{0, -8};
    float shadowBlur = 14;
    float edgeDepth = 0;            // the pressable bottom edge, reference pixels below the face
    Color edgeColor{0, 0, 0, 0};    // transparent: the face colour darkened by EDGE_SHADE

    // Sizes the element to its picture's pixels; a picture that is not loaded keeps the size.
    void SetNativeSize();
    // Drawn as a shape (corners, outline, shadow or edge) rather than a plain rectangle.
    bool IsShaped() const {
        return sprite.empty() && (cornerRadius > 0 || outlineWidth > 0 || shadowColor.a > 0 || edgeDepth > 0);
    }
    Color EdgeColor() const {
        if (edgeColor.a > 0) return edgeColor;
        return {color.r * EDGE_SHADE, color.g * EDGE_SHADE, color.b * EDGE_SHADE, color.a};
    }

    void Bind(Binder& b) override;
};

}  // namespace Vorlund::Engine
