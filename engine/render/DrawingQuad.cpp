/*
 * Places a named picture on a screen quad by inverting the quad's mapping, so that the screen's
 * own corners become picture coordinates. The box around those is the part asked of the texture
 * library, and what comes back goes to the batch as one textured quad. The caller passes the
 * render size in, so it need not match the quad.
 */
#include "engine/render/DrawingQuad.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GeometryBatch.h"
#include "engine/visual/Screen.h"

namespace Vorlund::Engine {

TextureLibrary::Size DrawingQuad::Covered(const Vector2 (&corners)[4]) {
    return {static_cast<int>(std::lround((corners[1] - corners[0]).Length())),
            static_cast<int>(std::lround((corners[3] - corners[0]).Length()))};
}

bool DrawingQuad::Draw(std::string_view name, const Vector2 (&corners)[4], const Vector2 (&uv)[4], TextureLibrary::Size size,
                       SDL_Color tint, TextureLibrary& textures, GeometryBatch& batch) {
    // The picture's point (u, v) lies at origin + u·alongU + v·alongV on the screen.
    const float du = uv[1].x - uv[0].x, dv = uv[3].y - uv[0].y;
    TextureLibrary::Part visible;
    Vector2 alongU, alongV, origin;
    const bool mapped = du != 0 && dv != 0;
    if (mapped) {
        alongU = (corners[1] - corners[0]) * (1 / du);
        alongV = (corners[3] - corners[0]) * (1 / dv);
        // Mirrored pictures work too: with u running 1 to 0 from corner 0 to corner 1, du is -1
        // and the origin lands on corner 1.
        origin = corners[0] - alongU * uv[0].x - alongV * uv[0].y;
        const float det = alongU.x * alongV.y - alongU.y * alongV.x;
        if (std::fabs(det) > 1e-6f) {
            const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
            const Vector2 screen[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
            visible = {1, 1, 0, 0};
            for (const Vector2& s : screen) {
                const Vector2 d = s - origin;
                // Cramer's rule on d = u·alongU + v·alongV. An upright quad from x = -100 to 300
                // on a screen 200 wide gives u = 0.25 and 0.75.
                const float u = (d.x * alongV.y - d.y * alongV.x) / det, v = (alongU.x * d.y - alongU.y * d.x) / det;
                visible = {std::min(visible.u0, u), std::min(visible.v0, v), std::max(visible.u1, u), std::max(visible.v1, v)};
            }
            visible = {std::max(visible.u0, 0.0f), std::max(visible.v0, 0.0f), std::min(visible.u1, 1.0f),
                       std::min(visible.v1, 1.0f)};
            // True, because false would make the caller draw a placeholder.
            if (visible.u0 >= visible.u1 || visible.v0 >= visible.v1) return true;  // off the screen
        }
    }
    const TextureLibrary::Shown shown = textures.Find(name, size.first, size.second, visible);
    if (!shown.texture) return false;
    if (!mapped || shown.part == TextureLibrary::Part{}) {
        batch.TexturedQuad(corners, uv, shown.texture, tint);
        return true;
    }
    // The texture holds a part of the picture: the quad shrinks to that part, its corners as before.
    Vector2 partCorners[4], partUv[4];
    for (int i = 0; i < 4; ++i) {
        // Each corner moves to the matching edge of the part, which fills its texture from 0 to 1.
        const bool right = uv[i].x > 0.5f, low = uv[i].y > 0.5f;
        const float u = right ? shown.part.u1 : shown.part.u0, v = low ? shown.part.v1 : shown.part.v0;
        partCorners[i] = origin + alongU * u + alongV * v;
        partUv[i] = {right ? 1.0f : 0.0f, low ? 1.0f : 0.0f};
    }
    batch.TexturedQuad(partCorners, partUv, shown.texture, tint);
    return true;
}

}  // namespace Vorlund::Engine
