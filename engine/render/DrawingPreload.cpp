/*
 * Works out from a window's template which drawings it will show and at what pixel size, and has
 * the texture library load them before the window is opened. DrawingsOf finds the pixels per world
 * unit, then lets Walk go through the template's nodes and collect names and sizes. Expect sets
 * the templates to prepare, likeliest first. Each Step reads at most one of them into the waiting
 * list and passes that list to the library until it declines one.
 */
#include "engine/render/DrawingPreload.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/content/DrawingsShown.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/render/TextureLibrary.h"
#include "engine/visual/Camera.h"
#include "engine/visual/Canvas.h"
#include "engine/visual/Image.h"
#include "engine/visual/Screen.h"
#include "engine/visual/SpriteRenderer.h"

namespace Vorlund::Engine {

namespace {

// What the walk needs to tell apart: what shows a picture and what sets the scale.
enum class KIND { OTHER, SPRITE, IMAGE, CAMERA, CANVAS };

// Creates a throwaway component and tests it with dynamic_cast, so derived classes count as their
// base. The answer is cached by type, so each type is sampled once; a null type, or one that
// cannot be created, is OTHER.
KIND KindOf(const ComponentType* type) {
    static std::map<const ComponentType*, KIND> kinds;
    auto found = kinds.find(type);
    if (found != kinds.end()) return found->second;
    KIND kind = KIND::OTHER;
    if (type && type->create) {
        const std::unique_ptr<Component> sample = type->create();
        if (dynamic_cast<const SpriteRenderer*>(sample.get())) kind = KIND::SPRITE;
        else if (dynamic_cast<const Image*>(sample.get())) kind = KIND::IMAGE;
        else if (dynamic_cast<const Camera*>(sample.get())) kind = KIND::CAMERA;
        else if (dynamic_cast<const Canvas*>(sample.get())) kind = KIND::CANVAS;
    }
    return kinds.emplace(type, kind).first->second;
}

// Leaves `out` untouched on failure, so a caller can put its default there first. Elements past
// the second are ignored.
bool ReadVector(const nlohmann::json* v, Vector2& out) {
    if (!v || !v->is_array() || v->size() < 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) return false;
    out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
    return true;
}

// For the camera search, which runs before any scope has been collected.
const std::vector<const TemplateNode*> NO_SCOPES;

// Depth first, a node before its children: the first camera that sets a numeric size wins. Null
// when there is none, and DrawingsOf then keeps the size it already has.
const nlohmann::json* CameraSize(const TemplateNode& node) {
    for (const auto& entry : node.components)
        if (KindOf(entry.type) == KIND::CAMERA)
            if (const nlohmann::json* size = DrawingsShown::Entry(node, entry, NO_SCOPES).Field("orthographicSize");
                size && size->is_number())
                return size;
    for (const TemplateNode& child : node.children)
        if (const nlohmann::json* size = CameraSize(child)) return size;
    return nullptr;
}

// Used in two passes: Node fills `scopes`, `placed` and `shown` on its way down, then AddShown
// resolves `shown` against the other two.
struct Walk {
    float worldPixels;  // pixels per world unit
    std::vector<const TemplateNode*> scopes;  // reference roots met so far, by scope
    std::vector<DrawingPreload::Wanted> found;
    // Where each object's pictures are shown: its scale in pixels per unit of their size.
    std::map<const TemplateNode*, std::pair<Vector2, bool>> placed;  // scale, under a canvas
    std::vector<DrawingsShown::Picture> shown;  // named by components' hooks

    void Add(const TemplateNode& node, const TemplateNode::ComponentEntry& entry, std::string sprite, float scale = 1) {
        // The scale is looked up rather than passed in because AddShown comes back to nodes long
        // after the walk has left them. Nodes that were not placed, and entries without a readable
        // size, are left out.
        const auto where = placed.find(&node);
        const KIND kind = KindOf(entry.type);
        Vector2 size;
        if (where == placed.end() || sprite.empty() || (kind != KIND::SPRITE && kind != KIND::IMAGE) ||
            !ReadVector(DrawingsShown::Entry(node, entry, scopes).Field("size"), size))
            return;
        const auto [own, inCanvas] = where->second;
        // Only a sprite outside a canvas is measured in world units; otherwise `own` already leads
        // to pixels. At 108 pixels per unit, a 2 by 1 sprite scaled by 1.5 is wanted at 324 by
        // 162.
        const float perUnit = (kind == KIND::SPRITE && !inCanvas ? worldPixels : 1.0f) * scale;
        DrawingPreload::Wanted wanted{std::move(sprite), static_cast<int>(std::lround(std::fabs(size.x) * own.x * perUnit)),
                                      static_cast<int>(std::lround(std::fabs(size.y) * own.y * perUnit))};
        // Repeats are dropped and the first one keeps its place, since Step loads in this order.
        if (wanted.width > 0 && wanted.height > 0 && std::find(found.begin(), found.end(), wanted) == found.end())
            found.push_back(std::move(wanted));
    }

    // `scale`: of the node's parent, in world units or (under a canvas) in screen pixels per unit.
    void Node(const TemplateNode& node, Vector2 scale, bool inCanvas) {
        if (node.scope >= 0) {
            // Scopes can turn up in any order: meeting scope 3 first makes the list four long,
            // with null in the slots before it.
            if (scopes.size() <= static_cast<std::size_t>(node.scope)) scopes.resize(static_cast<std::size_t>(node.scope) + 1);
            scopes[static_cast<std::size_t>(node.scope)] = &node;
        }
        // Mirroring does not change the size in pixels: a parent scale of 2 and a node scale of
        // -0.5 give 1.
        Vector2 own{scale.x * std::fabs(node.scale.x), scale.y * std::fabs(node.scale.y)};
        // A pass of its own, because a canvas may be listed after a picture on the same object and
        // both need the final scale.
        for (const auto& entry : node.components) {
            if (KindOf(entry.type) == KIND::CANVAS && !inCanvas) {
                // Below a canvas, sizes are its reference pixels scaled to fit the screen (a
                // canvas inside another is part of the outer one).
                Vector2 reference = Canvas().referenceResolution;
                ReadVector(DrawingsShown::Entry(node, entry, scopes).Field("referenceResolution"), reference);
                const float factor = Canvas::ScaleFactor(reference);
                // Replaces the scale gathered so far instead of multiplying it, so the canvas
                // object's own scale and its ancestors' do not count.
                own = {factor, factor};
                inCanvas = true;
            }
        }
        // Must come before the loop below, because Add finds the scale here.
        placed[&node] = {own, inCanvas};
        for (const auto& entry : node.components) {
            const DrawingsShown::Entry fields(node, entry, scopes);
            if (const DrawingsShown::Hook hook = DrawingsShown::Of(entry.type)) hook(fields, shown);
            Add(node, entry, fields.Text("sprite"));
        }
        for (const TemplateNode& child : node.children) Node(child, own, inCanvas);
    }

    // What the hooks named, at the size of the picture that shows it, once every object is placed.
    void AddShown() {
        for (const DrawingsShown::Picture& picture : shown)
            if (picture.on)
                for (const auto& entry : picture.on->components)
                    if (KindOf(entry.type) == KIND::IMAGE || KindOf(entry.type) == KIND::SPRITE) {
                        // An empty name stands for the object's own sprite, shown at the hook's
                        // scale: at 1.2, a picture 100 pixels wide is also wanted at 120.
                        Add(*picture.on, entry,
                            picture.sprite.empty() ? DrawingsShown::Entry(*picture.on, entry, scopes).Text("sprite")
                                                   : picture.sprite,
                            picture.scale);
                        // Only the first image or sprite component of the object counts.
                        break;
                    }
    }
};

}  // namespace

std::vector<DrawingPreload::Wanted> DrawingPreload::DrawingsOf(const Template& window) {
    // The template's own camera comes first, then the running main camera, then the default.
    float orthographicSize = Camera::Main() ? Camera::Main()->orthographicSize : Camera::DEFAULT_ORTHOGRAPHIC_SIZE;
    if (const nlohmann::json* size = CameraSize(window.Root())) orthographicSize = size->get<float>();
    // The orthographic size is half the visible height: 1080 pixels at size 5 make 108 per unit.
    // The lower bound keeps a size of zero or less from spoiling the division.
    Walk walk{static_cast<float>(Screen::Height()) / (2 * std::max(orthographicSize, 1e-3f)), {}, {}, {}, {}};
    walk.Node(window.Root(), {1, 1}, false);
    walk.AddShown();
    // A member is not moved from implicitly on return, so without the move the list would be
    // copied.
    return std::move(walk.found);
}

void DrawingPreload::Expect(std::vector<std::string> templates) {
    // Repeating the same list keeps the progress made; any change, even of order, starts over.
    if (templates == templates_) return;
    templates_ = std::move(templates);
    next_ = 0;
    wanted_.clear();
    steps_ = 0;
}

void DrawingPreload::Step(TextureLibrary& textures) {
    // Starts the templates again from time to time, so one that Peek had nothing for gets another
    // chance. Drawings still waiting are kept.
    if (++steps_ % REFRESH_FRAMES == 0) next_ = 0;
    // The next template is read only once the previous one's drawings are all taken.
    if (wanted_.empty() && next_ < templates_.size()) {
        if (const Template* window = TemplateLibrary::Peek(templates_[next_])) wanted_ = DrawingsOf(*window);
        ++next_;
    }
    // The likeliest window's drawings first, in the order it lists them.
    auto taken = wanted_.begin();
    while (taken != wanted_.end() && textures.Preload(taken->name, taken->width, taken->height)) ++taken;
    wanted_.erase(wanted_.begin(), taken);
}

}  // namespace Vorlund::Engine
