/*
 * Binds the fields of a world sprite, reads its shape by name and reports its box in the world.
 */
#include "engine/visual/SpriteRenderer.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/visual/NamedEnumCodec.h"
#include "engine/visual/RectBounds.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(SpriteRenderer);

void FieldCodec<SpriteShape>::Read(const nlohmann::json& v, SpriteShape& out, Binder& b) {
    static constexpr std::pair<std::string_view, SpriteShape> NAMES[] = {{"rect", SpriteShape::RECT},
                                                                         {"circle", SpriteShape::CIRCLE},
                                                                         {"ellipse", SpriteShape::ELLIPSE},
                                                                         {"triangle", SpriteShape::TRIANGLE}};
    // An unknown shape name is reported and leaves the shape as it was.
    ReadNamedEnum(v, out, b, NAMES);
}

// The box comes from size alone, so the picture's own pixels, the shape and the flips do not
// affect it; a circle gets the box of its full rectangle.
Bounds2D SpriteRenderer::Bounds() const { return RectBounds(transform(), size); }

void SpriteRenderer::Bind(Binder& b) {
    b.Field("sprite", sprite);
    b.Field("shape", shape);
    b.Field("color", color);
    b.Field("size", size);
    b.Field("flipX", flipX);
    b.Field("flipY", flipY);
    b.Field("sortingOrder", sortingOrder);
}

}  // namespace Vorlund::Engine
