/*
 * Turns the scene tree into an ordered list of draw calls for one frame. Draw empties the list,
 * Collect walks each root and records the drawable components with their sort keys, and a sort
 * puts them in painting order. The world-to-pixel transform is then computed once and shared by
 * the items, which go to the batch one by one. The list holds bare component pointers, so they are
 * good only while the scene keeps its components, and each Draw gathers them anew.
 */
#include "engine/render/WorldLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawingQuad.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/PixelMapping.h"
#include "engine/render/SkeletonDrawing.h"
#include "engine/visual/Camera.h"
#include "engine/visual/SpriteRenderer.h"

namespace Vorlund::Engine {

namespace {

void DrawSprite(const SpriteRenderer& sprite, const Affine2& toPixels, GeometryBatch& batch, TextureLibrary& textures) {
    SDL_Color color = ToSdlColor(sprite.color);
    if (color.a == 0) return;
    Affine2 m = toPixels * PixelMapping::LocalToWorld(sprite.transform());
    float hx = sprite.size.x * 0.5f, hy = sprite.size.y * 0.5f;
    // Corners run (-,-), (+,-), (+,+), (-,+) in local space, and the texture coordinates below
    // must keep the same order.
    Vector2 corners[4] = {m.Apply({-hx, -hy}), m.Apply({hx, -hy}), m.Apply({hx, hy}), m.Apply({-hx, hy})};
    // Unflipped, u runs 0 to 1 and v 1 to 0, so local corner (-hx, -hy) takes (0, 1), the
    // picture's bottom left; flipX gives it (1, 1).
    float u0 = sprite.flipX ? 1.0f : 0.0f, u1 = 1 - u0;
    float v0 = sprite.flipY ? 0.0f : 1.0f, v1 = 1 - v0;  // texture rows run top down
    // Drawings are rasterised at the size they cover on the screen, so they stay sharp.
    if (DrawingQuad::Draw(sprite.sprite, corners, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, DrawingQuad::Covered(corners),
                          color, textures, batch))
        return;
    // Reached only when no picture was drawn: the plain shape stands in.
    switch (sprite.shape) {
        case SpriteShape::RECT: batch.Quad(corners, color); break;
        case SpriteShape::CIRCLE:
        case SpriteShape::ELLIPSE: {
            Vector2 centre = m.Apply({0, 0});
            // Subtracting the centre removes the translation and leaves two half-axis vectors,
            // which carry rotation and scale.
            batch.Ellipse(centre, m.Apply({hx, 0}) - centre, m.Apply({0, hy}) - centre, color);
            break;
        }
        case SpriteShape::TRIANGLE: {
            float tip = sprite.flipY ? -hy : hy;
            batch.Triangle(m.Apply({-hx, -tip}), m.Apply({hx, -tip}), m.Apply({0, tip}), color);
            break;
        }
    }
}

void DrawParticles(const ParticleSystem& system, const Affine2& toPixels, GeometryBatch& batch) {
    // Size is a diameter in world units: size 4 at scale 10 gives a radius of 20 pixels.
    float scale = toPixels.UniformScale();
    system.ForEachParticle([&](const ParticleView& p) {
        SDL_Color color = ToSdlColor(p.color);
        if (color.a == 0) return;
        batch.Circle(toPixels.Apply(p.position.XY()), p.size * 0.5f * scale, color);
    });
}

float Depth(const Component& c) { return c.transform().Position().z; }

}  // namespace

// An inactive or destroyed object ends the walk here, so its children are left out too. Parents
// are recorded before children, and the list's length at each push serves as the scene-order
// index.
void WorldLayer::Collect(const SceneObject& object) {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
    for (const auto& owned : object.Components()) {
        const Component* c = owned.get();
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* sprite = dynamic_cast<const SpriteRenderer*>(c))
            items_.push_back({sprite->sortingOrder, Depth(*c), items_.size(), Kind::SPRITE, c});
        else if (dynamic_cast<const SkeletonAnimation*>(c))
            items_.push_back({0, Depth(*c), items_.size(), Kind::SKELETON, c});
        else if (dynamic_cast<const ParticleSystem*>(c))
            items_.push_back({0, Depth(*c), items_.size(), Kind::PARTICLES, c});
    }
    for (const auto& child : object.Children()) Collect(*child);
}

void WorldLayer::Draw(const World& world, const Camera& camera, GeometryBatch& batch, TextureLibrary& textures) {
    items_.clear();
    for (const auto& root : world.Roots()) Collect(*root);
    // std::sort does not keep equal items in order, so the index settles ties and overlapping
    // items do not swap between frames.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.index < b.index;
    });
    toPixels_ = PixelMapping::FromWorld(camera);
    for (const Item& item : items_) DrawItem(item, batch, textures);
}

// The static casts rely on Collect having set each kind from a dynamic_cast of the same component.
void WorldLayer::DrawItem(const Item& item, GeometryBatch& batch, TextureLibrary& textures) const {
    switch (item.kind) {
        case Kind::SPRITE:
            DrawSprite(static_cast<const SpriteRenderer&>(*item.component), toPixels_, batch, textures);
            break;
        case Kind::SKELETON:
            SkeletonDrawing::Draw(static_cast<const SkeletonAnimation&>(*item.component), toPixels_, batch);
            break;
        case Kind::PARTICLES:
            DrawParticles(static_cast<const ParticleSystem&>(*item.component), toPixels_, batch);
            break;
    }
}

}  // namespace Vorlund::Engine
