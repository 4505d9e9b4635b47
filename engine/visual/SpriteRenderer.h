#pragma once
#include <string>

#include "engine/content/Binder.h"
#include "engine/core/Component.h"
#include "engine/core/IColorable.h"

namespace Vorlund::Engine {

// What a sprite without a picture is drawn as.
enum class SpriteShape { RECT, CIRCLE, ELLIPSE, TRIANGLE };

template <>
struct FieldCodec<SpriteShape> {
    static void Read(const nlohmann::json& v, SpriteShape& out, Binder& b);
};

// A picture (by image name) or a plain shape in the world, centred on its object.
class SpriteRenderer final : public Component, public IColorable {
public:
    std::string sprite;  // image name; empty draws `shape`
    SpriteShape shape = SpriteShape::RECT;
    Color color;
    Vector2 size{1, 1};  // world units, before the transform's scale
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;  // higher draws on top

    // World-space box of the drawn rectangle, scale and rotation included.
    Bounds2D Bounds() const;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    void Bind(Binder& b) override;
};

}  // namespace Vorlund::Engine
