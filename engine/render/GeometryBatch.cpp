#include "engine/render/GeometryBatch.h"

#include <algorithm>
#include <cmath>

namespace Vorlund::Engine {

namespace {
constexpr float PI = 3.14159265358979323846f;
constexpr int MIN_SEGMENTS = 8;
constexpr int MAX_SEGMENTS = 96;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

SDL_Color ToSdlColor(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

int GeometryBatch::Segments(float radius) {
    if (radius <= CURVE_TOLERANCE) return MIN_SEGMENTS;
    // The chord of each segment strays at most CURVE_TOLERANCE from the arc.
    float half = std::acos(1.0f - CURVE_TOLERANCE / radius);
    return std::clamp(static_cast<int>(std::ceil(PI / half)), MIN_SEGMENTS, MAX_SEGMENTS);
}

void GeometryBatch::Begin(SDL_Renderer* renderer) {
    renderer_ = renderer;
    texture_ = nullptr;
    vertices_.clear();
    indices_.clear();
    drawCalls_ = 0;
}

void GeometryBatch::Flush() {
    if (renderer_ && !indices_.empty()) {
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

void GeometryBatch::Use(SDL_Texture* texture) {
    if (texture == texture_) return;
    Flush();
    texture_ = texture;
}

int GeometryBatch::Vertex(Vector2 p, SDL_Color color, Vector2 uv) {
    vertices_.push_back({{p.x, p.y}, color, {uv.x, uv.y}});
    return static_cast<int>(vertices_.size()) - 1;
}

void GeometryBatch::CloseFan(int centre, int first) {
    int last = static_cast<int>(vertices_.size()) - 1;
    for (int i = first; i < last; ++i) indices_.insert(indices_.end(), {centre, i, i + 1});
    indices_.insert(indices_.end(), {centre, last, first});
}

void GeometryBatch::Triangle(Vector2 a, Vector2 b, Vector2 c, SDL_Color color) {
    Use(nullptr);
    int i = Vertex(a, color);
    Vertex(b, color);
    Vertex(c, color);
    indices_.insert(indices_.end(), {i, i + 1, i + 2});
}

void GeometryBatch::Quad(const Vector2 (&p)[4], SDL_Color color) {
    Use(nullptr);
    int i = Vertex(p[0], color);
    for (int k = 1; k < 4; ++k) Vertex(p[k], color);
    indices_.insert(indices_.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

void GeometryBatch::TexturedQuad(const Vector2 (&p)[4], const Vector2 (&uv)[4], SDL_Texture* texture, SDL_Color tint) {
    Use(texture);
    int i = Vertex(p[0], tint, uv[0]);
    for (int k = 1; k < 4; ++k) Vertex(p[k], tint, uv[k]);
    indices_.insert(indices_.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

void GeometryBatch::Ellipse(Vector2 centre, Vector2 axisX, Vector2 axisY, SDL_Color color) {
    Use(nullptr);
    int segments = Segments(std::max(axisX.Length(), axisY.Length()));
    int middle = Vertex(centre, color);
    for (int s = 0; s < segments; ++s) {
        float t = 2 * PI * static_cast<float>(s) / static_cast<float>(segments);
        Vertex(centre + axisX * std::cos(t) + axisY * std::sin(t), color);
    }
    CloseFan(middle, middle + 1);
}

void GeometryBatch::Circle(Vector2 centre, float radius, SDL_Color color) {
    Ellipse(centre, {radius, 0}, {0, radius}, color);
}

void GeometryBatch::Line(Vector2 from, Vector2 to, float width, SDL_Color color) {
    float radius = width * 0.5f;
    Vector2 d = to - from;
    float length = d.Length();
    if (length < 1e-4f) return Circle(from, radius, color);
    Use(nullptr);
    float angle = std::atan2(d.y, d.x);
    // Half a circle's segments for each cap; the caps' straight sides are the stroke's edges.
    int half = std::max(Segments(radius) / 2, 2);
    int middle = Vertex((from + to) * 0.5f, color);
    auto cap = [&](Vector2 centre, float start) {
        for (int s = 0; s <= half; ++s) {
            float t = start + PI * static_cast<float>(s) / static_cast<float>(half);
            Vertex(centre + Vector2{std::cos(t), std::sin(t)} * radius, color);
        }
    };
    cap(to, angle - PI * 0.5f);
    cap(from, angle + PI * 0.5f);
    CloseFan(middle, middle + 1);
}

void GeometryBatch::Polygon(std::span<const Vector2> outline, SDL_Color color) {
    if (outline.size() < 3) return;
    Use(nullptr);
    polygonIndices_.clear();
    triangulator_.Triangulate(outline, polygonIndices_);
    int first = static_cast<int>(vertices_.size());
    for (Vector2 p : outline) Vertex(p, color);
    for (int i : polygonIndices_) indices_.push_back(first + i);
}

}  // namespace Vorlund::Engine
