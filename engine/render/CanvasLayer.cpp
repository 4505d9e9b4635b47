/*
 * Draws the canvases of a world into a geometry batch, in screen pixels. Draw first settles what
 * holds for the whole frame: the canvas order, the pressed button and how far it sinks. DrawTree
 * and DrawGraphic only read that state, so it has to be set before the walk starts. DrawTree
 * carries the canvas-to-pixels transform down the object tree, and DrawGraphic chooses between
 * shape, text, picture and plain rectangle.
 */
#include "engine/render/CanvasLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InterfaceHitTest.h"
#include "engine/render/DrawingQuad.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/PixelMapping.h"
#include "engine/render/ShapeDrawing.h"
#include "engine/render/TextCache.h"
#include "engine/visual/Button.h"
#include "engine/visual/Canvas.h"
#include "engine/visual/Image.h"
#include "engine/visual/Text.h"

namespace Vorlund::Engine {

namespace {

// The button the held pointer is on, as a press there would take it; null otherwise.
const SceneObject* PressedButton(const World& world) {
    // A world without an input system simply has no pressed button.
    auto* input = world.FindSystem<InputSystem>();
    if (!input || !input->IsHeld()) return nullptr;
    const Graphic* hit = InterfaceHitTest::Topmost(world, input->Position());
    if (!hit) return nullptr;
    // The button is looked for on the object that receives the press, not on the graphic that was
    // hit. One that is not interactable yields null, so it neither sinks nor darkens.
    const SceneObject& receiver = InterfaceHitTest::Receiver(*hit);
    const Button* button = receiver.GetComponent<Button>();
    return button && button->interactable ? &receiver : nullptr;
}

// Rounds to the nearest pixel, halves away from zero: 10 at scale 1.25 is 12.5 and gives 13.
int Pixels(float referencePixels, float scale) { return static_cast<int>(std::lround(referencePixels * scale)); }

// Glyphs are rendered at their final pixel size and then measured back in the element's units, so
// they are not stretched on screen. With font size 20 and scale 1.5 they are rendered at 30
// pixels, and a texture 150 pixels wide covers 100 units.
void DrawText(const Text& text, const Affine2& m, SDL_Color color, GeometryBatch& batch, TextCache& texts) {
    float scale = m.UniformScale();
    // The block's size is divided by the scale further down.
    if (scale <= 0) return;
    TextStyle style{text.font,
                    Pixels(static_cast<float>(text.fontSize), scale),
                    Pixels(text.size.x, scale),
                    text.alignment,
                    color,
                    text.outlineWidth > 0 ? std::max(Pixels(text.outlineWidth, scale), 1) : 0,
                    ToSdlColor(text.outlineColor)};
    const TextTexture* rendered = texts.Find(text.text, style);
    if (text.shrinkToFit) {
        // Two pixels smaller at a time: each size is rendered once and kept while shown.
        int smallest = Pixels(static_cast<float>(Text::MIN_FIT_SIZE), scale);
        float room = text.size.y * scale;
        // From 30 pixels with a smallest size of 13 this tries 28, 26 and so on down to 14, as 12
        // would be too small. Text still too tall then is drawn all the same and overflows its
        // box.
        while (rendered && rendered->height > room && style.pixelSize - 2 >= smallest) {
            style.pixelSize -= 2;
            rendered = texts.Find(text.text, style);
        }
    }
    if (!rendered) return;
    // The rendered block in the element's own units, placed by the alignments.
    float w = static_cast<float>(rendered->width) / scale, h = static_cast<float>(rendered->height) / scale;
    float hx = text.size.x * 0.5f, hy = text.size.y * 0.5f;
    // The origin is the centre of the box. For a box 200 wide and a block 100 wide, `left` is
    // -100, 0 or -50 for left, right and centre.
    float left = text.alignment == TextAlignment::LEFT    ? -hx
                 : text.alignment == TextAlignment::RIGHT ? hx - w
                                                          : -w * 0.5f;
    float bottom = text.verticalAlignment == VerticalAlignment::TOP      ? hy - h
                   : text.verticalAlignment == VerticalAlignment::BOTTOM ? -hy
                                                                         : -h * 0.5f;
    Vector2 corners[4] = {m.Apply({left, bottom}), m.Apply({left + w, bottom}), m.Apply({left + w, bottom + h}),
                          m.Apply({left, bottom + h})};
    // The corners start at the bottom left while the texture's first row is its top, so v runs
    // from 1 to 0. The colour went into the style the glyphs were rendered with, so the quad adds
    // only the alpha.
    batch.TexturedQuad(corners, {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, rendered->texture, {255, 255, 255, color.a});
}

}  // namespace

void CanvasLayer::Draw(const World& world, GeometryBatch& batch, const Caches& caches) {
    Canvas::InDrawOrder(world, canvases_);
    pressed_ = PressedButton(world);
    // Kept from the last frame unless cleared. It stays 0 for a button whose image is missing or
    // not a shape, which makes DrawGraphic darken it instead.
    pressedDepth_ = 0;
    if (pressed_)
        if (const Image* face = pressed_->GetComponent<Image>(); face && face->IsShaped()) pressedDepth_ = face->edgeDepth;
    for (const Canvas* canvas : canvases_)
        DrawTree(canvas->Owner(), *canvas, PixelMapping::FromCanvas(*canvas), batch, caches);
}

void CanvasLayer::DrawTree(const SceneObject& object, const Canvas& canvas, const Affine2& canvasToPixels,
                           GeometryBatch& batch, const Caches& caches) const {
    // Leaves out the whole subtree, not just this object.
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
    Affine2 sunk = canvasToPixels;
    if (&object == pressed_ && pressedDepth_ > 0) {
        // The button and what it carries move down onto its edge, in the button's own scale.
        float depth = pressedDepth_ * PixelMapping::LocalToCanvas(object.transform, canvas.transform()).UniformScale();
        // The shift is applied in canvas units, before the mapping to pixels, with y pointing up:
        // an edge of 6 on a button scaled by 2 moves it down by 12. Children get `sunk` as their
        // own canvasToPixels and so move along.
        sunk = canvasToPixels * Affine2{1, 0, 0, 1, 0, -depth};
    }
    bool mapped = false;
    Affine2 toPixels;
    for (const auto& owned : object.Components()) {
        auto* graphic = dynamic_cast<const Graphic*>(owned.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        // Worked out at the first graphic that is drawn, so objects without one cost no mapping.
        if (!mapped) {
            toPixels = sunk * PixelMapping::LocalToCanvas(object.transform, canvas.transform());
            mapped = true;
        }
        DrawGraphic(*graphic, toPixels, batch, caches);
    }
    for (const auto& child : object.Children()) DrawTree(*child, canvas, sunk, batch, caches);
}

void CanvasLayer::DrawGraphic(const Graphic& graphic, const Affine2& m, GeometryBatch& batch,
                              const Caches& caches) const {
    // True only for graphics on the button object itself: its children sink with it but are not
    // darkened.
    bool pressed = graphic.gameObject() == pressed_;
    float shade = pressed && pressedDepth_ <= 0 ? PRESSED_SHADE : 1.0f;
    auto* image = dynamic_cast<const Image*>(&graphic);
    if (image && image->IsShaped()) return ShapeDrawing::Draw(*image, m, pressed, shade, batch, caches.shapes);
    // Alpha is left out of the shading, so a pressed button keeps its opacity.
    Color tint = graphic.color;
    tint = {tint.r * shade, tint.g * shade, tint.b * shade, tint.a};
    SDL_Color color = ToSdlColor(tint);
    // Fully transparent graphics stop here, before any text is rendered or texture looked up.
    if (color.a == 0) return;
    if (auto* text = dynamic_cast<const Text*>(&graphic)) return DrawText(*text, m, color, batch, caches.texts);
    if (!image) return;
    float hx = image->size.x * 0.5f, hy = image->size.y * 0.5f;
    Vector2 corners[4] = {m.Apply({-hx, -hy}), m.Apply({hx, -hy}), m.Apply({hx, hy}), m.Apply({-hx, hy})};
    float scale = m.UniformScale();
    // The pixel size tells which size of the picture is wanted: 64 by 32 at scale 1.5 asks for 96
    // by 48. If no picture was drawn, a rectangle in the tint takes its place.
    if (!DrawingQuad::Draw(image->sprite, corners, {{0, 1}, {1, 1}, {1, 0}, {0, 0}},
                           {Pixels(image->size.x, scale), Pixels(image->size.y, scale)}, color, caches.textures, batch))
        batch.Quad(corners, color);
}

}  // namespace Vorlund::Engine
