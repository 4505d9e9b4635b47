#pragma once
#include <SDL2/SDL.h>

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/PolygonTriangulator.h"

namespace Vorlund::Engine {

// Triangles in target pixels (origin top-left, y down), gathered into buffers that are
// reused every frame and sent to SDL_RenderGeometry in as few calls as the order of
// drawing allows: a change of texture sends what came before it.
// A software renderer's frame is recorded first (Record) and drawn by Replay, whole or only
// where it differs from the frame before: the target keeps its pixels between frames.
// Given the software renderer's own picture, untextured shapes are painted into it directly
// (SoftwareFill) instead.
class GeometryBatch {
public:
    // How far a curve may stray from the true circle, in pixels.
    static constexpr float CURVE_TOLERANCE = 0.25f;

    // `pixels`: the software renderer's own picture when the caller has it (see SoftwareFill).
    void Begin(SDL_Renderer* renderer, SDL_Surface* pixels = nullptr);
    // Sends everything gathered so far.
    void Flush();

    // From here to Replay the draws are kept, not drawn.
    void Record();
    // The parts of the screen (viewport pixels) where the recorded frame can differ from the
    // one recorded before it; none when nothing does.
    std::vector<SDL_Rect> Changed() const;
    // Draws the recorded frame (again, if called again), only what reaches into `clip` and
    // clipped to it when given.
    void Replay(const SDL_Rect* clip);

    void Triangle(Vector2 a, Vector2 b, Vector2 c, SDL_Color color);
    // Corners in order around the quad. Upright ones are filled as rectangles.
    void Quad(const Vector2 (&corners)[4], SDL_Color color);
    // Upright ones whose picture is at most mirrored are copied as rectangles.
    void TexturedQuad(const Vector2 (&corners)[4], const Vector2 (&uv)[4], SDL_Texture* texture, SDL_Color tint);
    // An ellipse through centre ± axisX and centre ± axisY.
    void Ellipse(Vector2 centre, Vector2 axisX, Vector2 axisY, SDL_Color color);
    void Circle(Vector2 centre, float radius, SDL_Color color);
    // A stroke of `width` with round ends, as one convex outline.
    void Line(Vector2 from, Vector2 to, float width, SDL_Color color);
    void Polygon(std::span<const Vector2> outline, SDL_Color color);

    // Segments for a full circle of this radius in pixels.
    static int Segments(float radius);
    static std::optional<SDL_FRect> UprightRect(const Vector2 (&corners)[4]);
    std::size_t DrawCalls() const { return drawCalls_; }
    // The renderer fills pixels on the CPU: a fill is cheap there, a draw call is not on a GPU.
    bool Software() const { return software_; }

private:
    // How an upright textured quad is copied as a rectangle.
    struct UprightCopy {
        SDL_Rect src;
        SDL_FRect dst;
        double angle;
        int flip;
        bool scaled;
        bool shown;  // false: nothing of it is on the screen
    };
    static std::optional<UprightCopy> PlanUpright(const Vector2 (&corners)[4], const Vector2 (&uv)[4], SDL_Texture* texture,
                                                  const SDL_Rect& screen);
    void Keep(const DrawList::Draw& draw, std::span<const Vector2> outline = {});
    void DrawTriangle(Vector2 a, Vector2 b, Vector2 c, SDL_Color color);
    void DrawQuad(const Vector2 (&corners)[4], SDL_Color color);
    void DrawTextured(const Vector2 (&corners)[4], const Vector2 (&uv)[4], SDL_Texture* texture, SDL_Color tint);
    void DrawEllipse(Vector2 centre, Vector2 axisX, Vector2 axisY, SDL_Color color);
    void DrawLine(Vector2 from, Vector2 to, float width, SDL_Color color);
    void DrawPolygon(std::span<const Vector2> outline, SDL_Color color);
    void Use(SDL_Texture* texture);
    bool CopyUpright(const Vector2 (&corners)[4], const Vector2 (&uv)[4], SDL_Texture* texture, SDL_Color tint);
    // A scaled copy reaching past the screen makes the software renderer scale all of it into a
    // scratch picture first: it is narrowed to the source pixels on the screen. False when none is.
    static bool ClipToScreen(SDL_FRect& dst, SDL_Rect& src, int flip, const SDL_Rect& screen);
    int Vertex(Vector2 p, SDL_Color color, Vector2 uv = {});
    // Fills the convex outline made of the vertices added since `first`, in order around it.
    void FillConvex(int first);
    // Fills the convex outline in outline_ (viewport pixels, in order around it): painted into
    // the picture when there is one, as triangles otherwise.
    void FillOutline(SDL_Color color);
    // The part of the picture a draw painted into it may touch, after what the renderer queued.
    SDL_Rect PaintArea();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Rect screen_{};  // the viewport copies are clipped to
    SDL_Surface* pixels_ = nullptr;
    bool software_ = false;
    bool recording_ = false;
    std::optional<SDL_Rect> clip_;  // while replaying a part of the screen
    DrawList frame_, before_;  // recorded now; replayed last
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<int> polygonIndices_;
    std::vector<Vector2> outline_;
    PolygonTriangulator triangulator_;
    std::size_t drawCalls_ = 0;
};

// A colour as SDL takes it, each channel clamped to 0..1 first.
SDL_Color ToSdlColor(Color color);

}  // namespace Vorlund::Engine
