#include "engine/render/GeometryBatch.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/render/SoftwareBlit.h"
#include "engine/render/SoftwareFill.h"
#include "engine/render/TextureFacts.h"

namespace Vorlund::Engine {

namespace {
constexpr float PI = 3.14159265358979323846f;
constexpr int MIN_SEGMENTS = 8;
constexpr int MAX_SEGMENTS = 96;
constexpr float SAME_PIXEL = 1e-3f;  // corners this close count as lined up

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// One axis of a scaled copy that covers [at, at + length) from `size` source pixels starting at
// `first`: narrowed to the whole source pixels that reach into [low, high), and the span those
// cover, edges on whole pixels. `flipped`: the source runs the other way.
void ClipAxis(float& at, float& length, int& first, int& size, float low, float high, bool flipped) {
    float perPixel = static_cast<float>(size) / length;  // source pixels per target pixel
    float from = (std::max(at, low) - at) * perPixel, to = (std::min(at + length, high) - at) * perPixel;
    if (flipped) std::tie(from, to) = std::pair(size - to, size - from);
    int begin = std::max(0, static_cast<int>(std::floor(from))), end = std::min(size, static_cast<int>(std::ceil(to)));
    float near = begin / perPixel, far = end / perPixel;
    if (flipped) std::tie(near, far) = std::pair(length - far, length - near);
    float left = std::round(at + near);
    length = std::round(at + far) - left;
    at = left;
    first += begin;
    size = end - begin;
}

// Every turn along the outline goes the same way (straight runs aside), and it goes down and up
// once: a star's points turn alike too.
bool Convex(std::span<const Vector2> outline) {
    const std::size_t n = outline.size();
    int turns = 0, heading = 0, headings = 0;  // +1 / -1; 0 none yet
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % n], c = outline[(i + 2) % n];
        const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        const int turn = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        if (turn != 0 && turns != 0 && turn != turns) return false;
        if (turn != 0) turns = turn;
        const int down = b.y > a.y ? 1 : b.y < a.y ? -1 : 0;
        if (down != 0 && down != heading) heading = down, ++headings;
    }
    return headings <= 3;  // down, up, and down again where the walk began partway down
}
}  // namespace

SDL_Color ToSdlColor(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

int GeometryBatch::Segments(float radius) {
    if (radius <= CURVE_TOLERANCE) return MIN_SEGMENTS;
    // The chord of each segment strays at most CURVE_TOLERANCE from the arc.
    float half = std::acos(1.0f - CURVE_TOLERANCE / radius);
    return std::clamp(static_cast<int>(std::ceil(PI / half)), MIN_SEGMENTS, MAX_SEGMENTS);
}

void GeometryBatch::Begin(SDL_Renderer* renderer, SDL_Surface* pixels) {
    renderer_ = renderer;
    texture_ = nullptr;
    screen_ = {};
    software_ = false;
    if (renderer_) {
        SDL_RenderGetViewport(renderer_, &screen_);
        SDL_RendererInfo info;
        software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    pixels_ = software_ && SoftwareFill::Takes(pixels) ? pixels : nullptr;
    vertices_.clear();
    indices_.clear();
    drawCalls_ = 0;
    recording_ = false;
    clip_.reset();
}

void GeometryBatch::Record() {
    std::swap(frame_, before_);
    frame_.Clear();
    recording_ = true;
}

std::vector<SDL_Rect> GeometryBatch::Changed() const { return frame_.Changed(before_, {0, 0, screen_.w, screen_.h}); }

void GeometryBatch::Replay(const SDL_Rect* clip) {
    recording_ = false;
    if (clip) {
        clip_ = *clip;
        SDL_RenderSetClipRect(renderer_, clip);
    }
    for (const DrawList::Draw& d : frame_.Draws()) {
        if (clip && !SDL_HasIntersection(&d.box, clip)) continue;
        switch (d.op) {
            case DrawList::Op::TRIANGLE: DrawTriangle(d.p[0], d.p[1], d.p[2], d.color); break;
            case DrawList::Op::QUAD: DrawQuad(d.p, d.color); break;
            case DrawList::Op::TEXTURED: DrawTextured(d.p, d.uv, d.texture, d.color); break;
            case DrawList::Op::ELLIPSE: DrawEllipse(d.p[0], d.p[1], d.p[2], d.color); break;
            case DrawList::Op::LINE: DrawLine(d.p[0], d.p[1], d.width, d.color); break;
            case DrawList::Op::POLYGON: DrawPolygon(frame_.Outline(d), d.color); break;
        }
    }
    if (clip) {
        Flush();
        SDL_RenderSetClipRect(renderer_, nullptr);
        clip_.reset();
    }
}

void GeometryBatch::Keep(const DrawList::Draw& draw, std::span<const Vector2> outline) { frame_.Add(draw, outline); }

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

void GeometryBatch::FillConvex(int first) {
    int n = static_cast<int>(vertices_.size()) - first;
    int top = first;
    for (int i = first; i < first + n; ++i)
        if (vertices_[i].position.y < vertices_[top].position.y) top = i;
    auto at = [&](int k) { return first + (top - first + k) % n; };
    // Zigzag down both sides from the top: thin bands, which the software rasteriser
    // fills at half the cost of a fan's slivers.
    int a = 0, b = n - 1;
    for (bool left = true; b - a > 1; left = !left) {
        if (left) {
            indices_.insert(indices_.end(), {at(a), at(a + 1), at(b)});
            ++a;
        } else {
            indices_.insert(indices_.end(), {at(a), at(b - 1), at(b)});
            --b;
        }
    }
}

SDL_Rect GeometryBatch::PaintArea() {
    Flush();
    SDL_RenderFlush(renderer_);
    // The renderer leaves its last clip on the picture; draws are cut to this one instead.
    SDL_SetClipRect(pixels_, nullptr);
    SDL_Rect area = clip_.value_or(SDL_Rect{0, 0, screen_.w, screen_.h});
    area.x += screen_.x, area.y += screen_.y;
    return area;
}

void GeometryBatch::FillOutline(SDL_Color color) {
    if (!pixels_) {
        Use(nullptr);
        const int first = static_cast<int>(vertices_.size());
        for (Vector2 p : outline_) Vertex(p, color);
        return FillConvex(first);
    }
    const SDL_Rect area = PaintArea();
    for (Vector2& p : outline_) p = p + Vector2{static_cast<float>(screen_.x), static_cast<float>(screen_.y)};
    SoftwareFill::Convex(pixels_, area, outline_, color);
    ++drawCalls_;
}

void GeometryBatch::Triangle(Vector2 a, Vector2 b, Vector2 c, SDL_Color color) {
    if (recording_) return Keep({.op = DrawList::Op::TRIANGLE, .color = color, .p = {a, b, c}});
    DrawTriangle(a, b, c, color);
}

void GeometryBatch::DrawTriangle(Vector2 a, Vector2 b, Vector2 c, SDL_Color color) {
    outline_.assign({a, b, c});
    FillOutline(color);
}

// An upright rectangle, as most sprites and interface images are: the caller's order of
// corners may start anywhere and run either way around.
std::optional<SDL_FRect> GeometryBatch::UprightRect(const Vector2 (&p)[4]) {
    auto same = [](float a, float b) { return std::fabs(a - b) < SAME_PIXEL; };
    bool sidesFirst = same(p[0].x, p[1].x) && same(p[1].y, p[2].y) && same(p[2].x, p[3].x) && same(p[3].y, p[0].y);
    bool rowsFirst = same(p[0].y, p[1].y) && same(p[1].x, p[2].x) && same(p[2].y, p[3].y) && same(p[3].x, p[0].x);
    if (!sidesFirst && !rowsFirst) return std::nullopt;
    float x0 = std::min(p[0].x, p[2].x), x1 = std::max(p[0].x, p[2].x);
    float y0 = std::min(p[0].y, p[2].y), y1 = std::max(p[0].y, p[2].y);
    return SDL_FRect{x0, y0, x1 - x0, y1 - y0};
}

void GeometryBatch::Quad(const Vector2 (&p)[4], SDL_Color color) {
    if (recording_) return Keep({.op = DrawList::Op::QUAD, .color = color, .p = {p[0], p[1], p[2], p[3]}});
    DrawQuad(p, color);
}

void GeometryBatch::DrawQuad(const Vector2 (&p)[4], SDL_Color color) {
    // The software rasteriser fills triangles pixel by pixel; a rectangle fill is many
    // times faster, and SDL keeps it in order with the geometry around it.
    if (auto rect = UprightRect(p)) {
        // Whole-pixel edges: the renderer cuts position and size down separately, which
        // would open a gap of up to two pixels beside a neighbouring picture.
        float left = std::round(rect->x), top = std::round(rect->y);
        rect = SDL_FRect{left, top, std::round(rect->x + rect->w) - left, std::round(rect->y + rect->h) - top};
        Flush();
        ++drawCalls_;
        if (pixels_) {
            const SDL_Rect area = PaintArea();
            SDL_Rect whole{static_cast<int>(rect->x) + screen_.x, static_cast<int>(rect->y) + screen_.y,
                           static_cast<int>(rect->w), static_cast<int>(rect->h)};
            SDL_Rect visible;
            if (SDL_IntersectRect(&whole, &area, &visible)) SoftwareFill::Blend(pixels_, visible, color);
            return;
        }
        SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &*rect);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    if (pixels_) {
        outline_.assign(std::begin(p), std::end(p));
        return FillOutline(color);
    }
    Use(nullptr);
    int i = Vertex(p[0], color);
    for (int k = 1; k < 4; ++k) Vertex(p[k], color);
    indices_.insert(indices_.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

std::optional<GeometryBatch::UprightCopy> GeometryBatch::PlanUpright(const Vector2 (&p)[4], const Vector2 (&uv)[4],
                                                                      SDL_Texture* texture, const SDL_Rect& screen) {
    std::optional<SDL_FRect> rect = UprightRect(p);
    if (!rect) return std::nullopt;
    auto corner = [&](float x, float y) {
        for (int i = 0; i < 4; ++i)
            if (std::fabs(p[i].x - x) < SAME_PIXEL && std::fabs(p[i].y - y) < SAME_PIXEL) return i;
        return 0;
    };
    int topLeft = corner(rect->x, rect->y);
    int topRight = corner(rect->x + rect->w, rect->y);
    int bottomLeft = corner(rect->x, rect->y + rect->h);
    int bottomRight = corner(rect->x + rect->w, rect->y + rect->h);
    // The corners the picture's own top left, top right and bottom left are drawn at.
    int a = topLeft, b = topRight, c = bottomLeft;
    double angle = 0;
    // A quarter turn maps the top edge onto the picture's side: copy it turned clockwise,
    // which together with the flips covers every quarter turn.
    if (std::fabs(uv[a].y - uv[b].y) > SAME_PIXEL) {
        angle = 90;
        a = topRight, b = bottomRight, c = topLeft;
        if (std::fabs(uv[a].y - uv[b].y) > SAME_PIXEL) return std::nullopt;
    }
    int flip = (uv[a].x > uv[b].x ? SDL_FLIP_HORIZONTAL : 0) | (uv[a].y > uv[c].y ? SDL_FLIP_VERTICAL : 0);
    // Whole pixels: a copy at its own size is then a plain blit. Edges, not sizes, are
    // rounded, so pictures laid side by side (the slices of a panel) meet without a seam.
    float left = std::round(rect->x), top = std::round(rect->y);
    SDL_FRect dst{left, top, std::round(rect->x + rect->w) - left, std::round(rect->y + rect->h) - top};
    // Turned, the copy is the upright rectangle of swapped sides about the same centre.
    if (angle != 0) dst = {dst.x + (dst.w - dst.h) / 2, dst.y + (dst.h - dst.w) / 2, dst.h, dst.w};
    // The part of the picture the corners' coordinates span (a slice of it, or all of it).
    float u0 = std::min(uv[a].x, uv[b].x), u1 = std::max(uv[a].x, uv[b].x);
    float v0 = std::min(uv[a].y, uv[c].y), v1 = std::max(uv[a].y, uv[c].y);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    int x0 = static_cast<int>(std::lround(u0 * w)), x1 = static_cast<int>(std::lround(u1 * w));
    int y0 = static_cast<int>(std::lround(v0 * h)), y1 = static_cast<int>(std::lround(v1 * h));
    UprightCopy copy{{x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)}, dst, angle, flip, false, true};
    copy.scaled = std::lround(dst.w) != copy.src.w || std::lround(dst.h) != copy.src.h;
    if (angle == 0 && copy.scaled) copy.shown = ClipToScreen(copy.dst, copy.src, flip, screen);
    return copy;
}

bool GeometryBatch::CopyUpright(const Vector2 (&p)[4], const Vector2 (&uv)[4], SDL_Texture* texture, SDL_Color tint) {
    std::optional<UprightCopy> copy = PlanUpright(p, uv, texture, screen_);
    if (!copy) return false;
    if (!copy->shown) return true;
    Flush();
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // An opaque picture copied at full strength overwrites what is under it: a row copy in
    // software instead of a blend of every pixel. The copy keeps the mode it was queued with.
    const bool overwrite = software_ && tint.a == 255 && TextureFacts::Opaque(texture);
    if (pixels_ && copy->angle == 0 && SoftwareBlit::Reads(texture, copy->scaled)) {
        // Straight into the picture: SDL's software blitters were most of a frame.
        const SDL_Rect area = PaintArea();
        const SDL_Rect dst{static_cast<int>(copy->dst.x) + screen_.x, static_cast<int>(copy->dst.y) + screen_.y,
                           static_cast<int>(copy->dst.w), static_cast<int>(copy->dst.h)};
        if (SoftwareBlit::Draw(texture, {copy->src, dst, copy->flip, tint, overwrite}, pixels_, area)) {
            ++drawCalls_;
            return true;
        }
    }
    if (overwrite) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyExF(renderer_, texture, &copy->src, &copy->dst, copy->angle, nullptr,
                      static_cast<SDL_RendererFlip>(copy->flip));
    if (overwrite) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++drawCalls_;
    return true;
}

bool GeometryBatch::ClipToScreen(SDL_FRect& dst, SDL_Rect& src, int flip, const SDL_Rect& screen) {
    if (screen.w <= 0 || screen.h <= 0) return true;
    const float right = static_cast<float>(screen.w), bottom = static_cast<float>(screen.h);
    if (dst.x >= right || dst.y >= bottom || dst.x + dst.w <= 0 || dst.y + dst.h <= 0) return false;
    if (dst.x < 0 || dst.x + dst.w > right) ClipAxis(dst.x, dst.w, src.x, src.w, 0, right, flip & SDL_FLIP_HORIZONTAL);
    if (dst.y < 0 || dst.y + dst.h > bottom) ClipAxis(dst.y, dst.h, src.y, src.h, 0, bottom, flip & SDL_FLIP_VERTICAL);
    return src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0;
}

void GeometryBatch::TexturedQuad(const Vector2 (&p)[4], const Vector2 (&uv)[4], SDL_Texture* texture, SDL_Color tint) {
    if (recording_) {
        std::optional<UprightCopy> copy = PlanUpright(p, uv, texture, screen_);
        if (copy && !copy->shown) return;
        return Keep({.op = DrawList::Op::TEXTURED,
                     .clipExact = copy && copy->angle == 0 && !copy->scaled,
                     .color = tint,
                     .texture = texture,
                     .serial = TextureFacts::Serial(texture),
                     .p = {p[0], p[1], p[2], p[3]},
                     .uv = {uv[0], uv[1], uv[2], uv[3]}});
    }
    DrawTextured(p, uv, texture, tint);
}

void GeometryBatch::DrawTextured(const Vector2 (&p)[4], const Vector2 (&uv)[4], SDL_Texture* texture, SDL_Color tint) {
    if (CopyUpright(p, uv, texture, tint)) return;
    Use(texture);
    int i = Vertex(p[0], tint, uv[0]);
    for (int k = 1; k < 4; ++k) Vertex(p[k], tint, uv[k]);
    indices_.insert(indices_.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

void GeometryBatch::Ellipse(Vector2 centre, Vector2 axisX, Vector2 axisY, SDL_Color color) {
    if (recording_) return Keep({.op = DrawList::Op::ELLIPSE, .color = color, .p = {centre, axisX, axisY}});
    DrawEllipse(centre, axisX, axisY, color);
}

void GeometryBatch::DrawEllipse(Vector2 centre, Vector2 axisX, Vector2 axisY, SDL_Color color) {
    int segments = Segments(std::max(axisX.Length(), axisY.Length()));
    outline_.clear();
    for (int s = 0; s < segments; ++s) {
        float t = 2 * PI * static_cast<float>(s) / static_cast<float>(segments);
        outline_.push_back(centre + axisX * std::cos(t) + axisY * std::sin(t));
    }
    FillOutline(color);
}

void GeometryBatch::Circle(Vector2 centre, float radius, SDL_Color color) {
    Ellipse(centre, {radius, 0}, {0, radius}, color);
}

void GeometryBatch::Line(Vector2 from, Vector2 to, float width, SDL_Color color) {
    if (recording_) return Keep({.op = DrawList::Op::LINE, .color = color, .p = {from, to}, .width = width});
    DrawLine(from, to, width, color);
}

void GeometryBatch::DrawLine(Vector2 from, Vector2 to, float width, SDL_Color color) {
    float radius = width * 0.5f;
    Vector2 d = to - from;
    float length = d.Length();
    if (length < 1e-4f) return DrawEllipse(from, {radius, 0}, {0, radius}, color);
    float angle = std::atan2(d.y, d.x);
    // Half a circle's segments for each cap; the caps' straight sides are the stroke's edges.
    int half = std::max(Segments(radius) / 2, 2);
    outline_.clear();
    auto cap = [&](Vector2 centre, float start) {
        for (int s = 0; s <= half; ++s) {
            float t = start + PI * static_cast<float>(s) / static_cast<float>(half);
            outline_.push_back(centre + Vector2{std::cos(t), std::sin(t)} * radius);
        }
    };
    cap(to, angle - PI * 0.5f);
    cap(from, angle + PI * 0.5f);
    FillOutline(color);
}

void GeometryBatch::Polygon(std::span<const Vector2> outline, SDL_Color color) {
    if (outline.size() < 3) return;
    if (recording_) return Keep({.op = DrawList::Op::POLYGON, .color = color}, outline);
    DrawPolygon(outline, color);
}

void GeometryBatch::DrawPolygon(std::span<const Vector2> outline, SDL_Color color) {
    if (pixels_ && Convex(outline)) {
        outline_.assign(outline.begin(), outline.end());
        return FillOutline(color);
    }
    polygonIndices_.clear();
    triangulator_.Triangulate(outline, polygonIndices_);
    if (pixels_) {
        // Each pixel centre on an edge two triangles share falls in one of them only.
        for (std::size_t i = 0; i + 2 < polygonIndices_.size(); i += 3) {
            outline_.assign({outline[polygonIndices_[i]], outline[polygonIndices_[i + 1]], outline[polygonIndices_[i + 2]]});
            FillOutline(color);
        }
        return;
    }
    Use(nullptr);
    int first = static_cast<int>(vertices_.size());
    for (Vector2 p : outline) Vertex(p, color);
    for (int i : polygonIndices_) indices_.push_back(first + i);
}

}  // namespace Vorlund::Engine
