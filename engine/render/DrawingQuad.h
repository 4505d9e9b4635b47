#pragma once
#include <SDL2/SDL.h>

#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/TextureLibrary.h"

namespace Vorlund::Engine {

class GeometryBatch;

// A picture of the TextureLibrary laid over a quad on the screen, rendered at the size the quad
// covers. Of a drawing reaching past the screen only the part on it is asked for; one wholly
// off the screen is not rendered at all.
class DrawingQuad {
public:
    // `corners` in order around the quad and `uv` the picture's corners there (0 → 1 along u,
    // 0 → 3 along v); `size` the pixels to render the whole picture at. False when the name has
    // no picture: the caller draws a placeholder.
    static bool Draw(std::string_view name, const Vector2 (&corners)[4], const Vector2 (&uv)[4], TextureLibrary::Size size,
                     SDL_Color tint, TextureLibrary& textures, GeometryBatch& batch);
    // The pixels the quad's sides cover.
    static TextureLibrary::Size Covered(const Vector2 (&corners)[4]);
};

}  // namespace Vorlund::Engine
