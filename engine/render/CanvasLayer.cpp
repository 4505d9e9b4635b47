#include "engine/render/CanvasLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InterfaceHitTest.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/PixelMapping.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureLibrary.h"
#include "engine/visual/Button.h"
#include "engine/visual/Canvas.h"
#include "engine/visual/Image.h"
#include "engine/visual/Text.h"

namespace Vorlund::Engine {

namespace {

// The button the held pointer is on, as a press there would take it; null otherwise.
const SceneObject* PressedButton(const World& world) {
    auto* input = world.FindSystem<InputSystem>();
    if (!input || !input->IsHeld()) return nullptr;
    const Graphic* hit = InterfaceHitTest::Topmost(world, input->Position());
    if (!hit) return nullptr;
    const SceneObject& receiver = InterfaceHitTest::Receiver(*hit);
    const Button* button = receiver.GetComponent<Button>();
    return button && button->interactable ? &receiver : nullptr;
}

void DrawText(const Text& text, const Affine2& m, SDL_Color color, GeometryBatch& batch, TextCache& texts) {
    float scale = m.UniformScale();
    if (scale <= 0) return;
    int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale));
    int wrap = static_cast<int>(std::lround(text.size.x * scale));
    const TextTexture* rendered = texts.Find(text.text, pixelSize, wrap, text.alignment, color);
    if (!rendered) return;
    // The rendered block in the element's own units, placed by alignment and centred vertically.
    float w = static_cast<float>(rendered->width) / scale, h = static_cast<float>(rendered->height) / scale;
    float hx = text.size.x * 0.5f;
    float left = text.alignment == TextAlignment::LEFT    ? -hx
                 : text.alignment == TextAlignment::RIGHT ? hx - w
                                                          : -w * 0.5f;
    Vector2 corners[4] = {m.Apply({left, -h * 0.5f}), m.Apply({left + w, -h * 0.5f}), m.Apply({left + w, h * 0.5f}),
                          m.Apply({left, h * 0.5f})};
    batch.TexturedQuad(corners, {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, rendered->texture, {255, 255, 255, color.a});
}

}  // namespace

void CanvasLayer::Draw(const World& world, GeometryBatch& batch, TextureLibrary& textures, TextCache& texts) {
    Canvas::InDrawOrder(world, canvases_);
    pressed_ = PressedButton(world);
    for (const Canvas* canvas : canvases_) {
        canvasToPixels_ = PixelMapping::FromCanvas(*canvas);
        DrawTree(canvas->Owner(), *canvas, batch, textures, texts);
    }
}

void CanvasLayer::DrawTree(const SceneObject& object, const Canvas& canvas, GeometryBatch& batch,
                           TextureLibrary& textures, TextCache& texts) const {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
    bool mapped = false;
    Affine2 toPixels;
    for (const auto& owned : object.Components()) {
        auto* graphic = dynamic_cast<const Graphic*>(owned.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        if (!mapped) {
            toPixels = canvasToPixels_ * PixelMapping::LocalToCanvas(object.transform, canvas.transform());
            mapped = true;
        }
        DrawGraphic(*graphic, toPixels, batch, textures, texts);
    }
    for (const auto& child : object.Children()) DrawTree(*child, canvas, batch, textures, texts);
}

void CanvasLayer::DrawGraphic(const Graphic& graphic, const Affine2& m, GeometryBatch& batch, TextureLibrary& textures,
                              TextCache& texts) const {
    Color tint = graphic.color;
    if (graphic.gameObject() == pressed_) tint = {tint.r * PRESSED_SHADE, tint.g * PRESSED_SHADE, tint.b * PRESSED_SHADE, tint.a};
    SDL_Color color = ToSdlColor(tint);
    if (color.a == 0) return;
    if (auto* text = dynamic_cast<const Text*>(&graphic)) return DrawText(*text, m, color, batch, texts);
    auto* image = dynamic_cast<const Image*>(&graphic);
    if (!image) return;
    float hx = image->size.x * 0.5f, hy = image->size.y * 0.5f;
    Vector2 corners[4] = {m.Apply({-hx, -hy}), m.Apply({hx, -hy}), m.Apply({hx, hy}), m.Apply({-hx, hy})};
    if (SDL_Texture* texture = textures.Find(image->sprite))
        batch.TexturedQuad(corners, {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, texture, color);
    else
        batch.Quad(corners, color);
}

}  // namespace Vorlund::Engine
