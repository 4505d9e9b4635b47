#pragma once
#include <cstddef>
#include <vector>

#include "engine/anim/Affine2.h"

namespace Vorlund::Engine {

class Camera;
class Component;
class GeometryBatch;
class SceneObject;
class TextureLibrary;
class World;

// The scene's sprites, skeletons and particles drawn through the main camera, back to
// front: by sorting order (a SpriteRenderer's own; 0 for the others), then the farthest
// from the camera (highest z), then scene order.
class WorldLayer {
public:
    void Draw(const World& world, const Camera& camera, GeometryBatch& batch, TextureLibrary& textures);

private:
    enum class Kind { SPRITE, SKELETON, PARTICLES };
    struct Item {
        int order;
        float z;
        std::size_t index;
        Kind kind;
        const Component* component;
    };

    void Collect(const SceneObject& object);
    void DrawItem(const Item& item, GeometryBatch& batch, TextureLibrary& textures) const;

    std::vector<Item> items_;  // reused every frame
    Affine2 toPixels_;
};

}  // namespace Vorlund::Engine
