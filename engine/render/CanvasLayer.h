#pragma once
#include <vector>

#include "engine/anim/Affine2.h"

namespace Vorlund::Engine {

class Canvas;
class GeometryBatch;
class Graphic;
class SceneObject;
class TextCache;
class TextureLibrary;
class World;

// The interface over the world: canvases by sorting order (equal ones in scene order),
// each element after its parent. Images are pictures or tinted rectangles, texts are
// rendered glyphs, and a button held down under the pointer is drawn darker.
class CanvasLayer {
public:
    static constexpr float PRESSED_SHADE = 0.75f;  // colour multiplier of a pressed button

    void Draw(const World& world, GeometryBatch& batch, TextureLibrary& textures, TextCache& texts);

private:
    void DrawTree(const SceneObject& object, const Canvas& canvas, GeometryBatch& batch, TextureLibrary& textures,
                  TextCache& texts) const;
    void DrawGraphic(const Graphic& graphic, const Affine2& toPixels, GeometryBatch& batch, TextureLibrary& textures,
                     TextCache& texts) const;

    std::vector<const Canvas*> canvases_;  // reused every frame
    Affine2 canvasToPixels_;
    const SceneObject* pressed_ = nullptr;
};

}  // namespace Vorlund::Engine
