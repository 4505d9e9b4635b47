/*
 * Turns a parsed TemplateNode tree into scene objects in two passes. BuildNode creates the objects
 * and components, notes the root object of each reference scope and queues a PendingBind per
 * component. Build then runs each component's Bind with an EntrySource, which answers field reads
 * from the JSON layers, resolves "@" references from the scope of the value last taken, and
 * finally rejects keys that were not read. Check keeps a finished copy, which Instantiate hands to
 * the world before it builds another; there a TemplateError becomes a log line and null.
 */
#include "engine/content/Template.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <algorithm>

#include "engine/content/Binder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Vorlund::Engine {

namespace {

// Shortens a typeid name for messages: "Vorlund::Engine::Image" becomes "Image". __cxa_demangle
// returns malloc'ed memory, hence std::free; if it fails, the raw name is used.
std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && d ? d.get() : name;
    std::size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

struct PendingBind {
    Component* component;
    const TemplateNode::ComponentEntry* entry;
};

// "Root/Child/Grandchild": the names of a copy being built are its nodes' names.
std::string PathOf(const SceneObject& object) {
    std::string parent = object.Parent() ? PathOf(*object.Parent()) : std::string();
    return parent.empty() ? object.name : parent + "/" + object.name;
}

// Feeds one component entry's values to its Bind, resolving references in their scope.
class EntrySource final : public FieldSource {
public:
    EntrySource(const PendingBind& p, const std::vector<SceneObject*>& scopes) : p_(p), scopes_(scopes) {
        frames_.reserve(p.entry->layers.size() + 2);
        for (const auto& layer : p.entry->layers) frames_.push_back(Frame{layer.fields.get(), layer.scope, &layer.file, {}, ""});
        base_ = frames_.size();
    }

    const nlohmann::json* Take(std::string_view name) override {
        // An open record answers alone. Layers are not merged inside it, so an override that sets
        // a record replaces the whole record.
        if (frames_.size() > base_) return TakeFrom(frames_.back(), name);
        for (std::size_t i = base_; i-- > 0;)  // overrides beside an include win
            if (const nlohmann::json* v = TakeFrom(frames_[i], name)) {
                for (std::size_t j = i; j-- > 0;) MarkUsed(frames_[j], name);  // overridden, not unknown
                return v;
            }
        return nullptr;
    }

    SceneObject* ResolveObject(std::string_view text) override {
        if (text.empty() || text[0] != '@') Fail(fmt::format("reference '{}' must start with '@'", text));
        std::string_view path = text.substr(1);
        // scope_ was set by the last Take, so a reference has to be resolved before another field
        // is taken.
        SceneObject* root = scopes_[scope_];
        SceneObject* found = (path.empty() || path == ".") ? root : root->Find(path);
        if (!found) Fail(fmt::format("dangling reference '{}': no object '{}'", text, path));
        return found;
    }

    Component* ResolveComponent(std::string_view text, bool (*isA)(const Component*),
                                std::string_view expectedType) override {
        // "@Panel/Icon:Image" splits into "@Panel/Icon" and "Image"; "@:Image" leaves "@", which
        // ResolveObject reads as the scope root.
        std::size_t colon = text.rfind(':');
        std::string_view objectPart = colon == std::string_view::npos ? text : text.substr(0, colon);
        std::string_view typeName = colon == std::string_view::npos ? std::string_view{} : text.substr(colon + 1);
        SceneObject* object = ResolveObject(objectPart);
        const ComponentType* type = nullptr;
        if (!typeName.empty()) {
            type = ComponentRegistry::Find(typeName);
            if (!type) Fail(fmt::format("reference '{}': unknown component type '{}'", text, typeName));
        } else if (!isA) {
            Fail(fmt::format("reference '{}' must name a component type: \"@path:Type\"", text));
        }
        // The first component that passes both tests wins: the type named in the text, if there is
        // one, and the C++ type the field needs, if isA is given.
        for (const auto& c : object->Components())
            if ((!type || type->isA(c.get())) && (!isA || isA(c.get()))) return c.get();
        std::string wanted = typeName.empty() ? Demangle(expectedType.data()) : std::string(typeName);
        if (type && isA)
            for (const auto& c : object->Components())
                if (type->isA(c.get()))
                    Fail(fmt::format("reference '{}': {} is not a {}", text, typeName, Demangle(expectedType.data())));
        Fail(fmt::format("dangling reference '{}': no {} on '{}'", text, wanted, objectPart));
    }

    [[noreturn]] void Fail(const std::string& reason) override {
        // Names the file of the layer last read, so a bad override is reported against the file
        // that wrote it.
        std::string file = frames_.empty() ? std::string() : *frames_[std::min(lastFrame_, frames_.size() - 1)].file;
        throw TemplateError(file, PathOf(p_.component->Owner()), fmt::format("{}: {}", p_.entry->type->name, reason));
    }

    void PushObject(const nlohmann::json& object, std::string_view name) override {
        const Frame& owner = frames_[lastFrame_];
        frames_.push_back(Frame{&object, owner.scope, owner.file, {}, std::string(name), lastFrame_});
    }

    void PopObject() override {
        CheckUsed(frames_.back());
        lastFrame_ = frames_.back().owner;  // the next record of the same list belongs to it too
        frames_.pop_back();
    }

    void CheckAllUsed() {
        for (std::size_t i = 0; i < base_; ++i) CheckUsed(frames_[i]);
    }

private:
    struct Frame {
        const nlohmann::json* fields;
        int scope;
        const std::string* file;  // the template's, which outlives the build
        std::vector<const std::string*> used;  // keys taken, pointing into the template's JSON
        std::string name;
        std::size_t owner = 0;  // the frame the record's field was taken from
    };

    const nlohmann::json* TakeFrom(Frame& f, std::string_view name) {
        auto it = f.fields->find(name);
        if (it == f.fields->end()) return nullptr;
        if (f.used.empty()) f.used.reserve(f.fields->size());
        // Keys are compared by address within the JSON object and recorded once, because CheckUsed
        // compares counts.
        if (std::find(f.used.begin(), f.used.end(), &it.key()) == f.used.end()) f.used.push_back(&it.key());
        scope_ = f.scope;
        lastFrame_ = static_cast<std::size_t>(&f - frames_.data());
        return &*it;
    }

    static void MarkUsed(Frame& f, std::string_view name) {
        auto it = f.fields->find(name);
        if (it != f.fields->end() && std::find(f.used.begin(), f.used.end(), &it.key()) == f.used.end())
            f.used.push_back(&it.key());
    }

    void CheckUsed(Frame& f) {
        // A layer's "type" key is not a field, so it is left out of the count: {type, speed, sped}
        // expects 2, and if only speed was taken the loop reports sped. Records carry a name, and
        // in them "type" counts like other fields.
        std::size_t expected = f.fields->size() - (f.name.empty() && f.fields->contains("type") ? 1 : 0);
        if (f.used.size() == expected) return;
        for (auto it = f.fields->begin(); it != f.fields->end(); ++it) {
            const std::string& key = it.key();
            if (f.name.empty() && key == "type") continue;
            if (std::find(f.used.begin(), f.used.end(), &key) == f.used.end()) {
                lastFrame_ = static_cast<std::size_t>(&f - frames_.data());
                Fail(f.name.empty() ? fmt::format("unknown field '{}'", key)
                                    : fmt::format("field '{}': unknown field '{}'", f.name, key));
            }
        }
    }

    const PendingBind& p_;
    const std::vector<SceneObject*>& scopes_;
    std::vector<Frame> frames_;
    std::size_t base_ = 0;
    std::size_t lastFrame_ = 0;
    int scope_ = 0;
};

// Queues a node's own components before those of its children, which becomes the order of their
// Binds. `scopes` must already have a slot for every scope number in the tree.
std::unique_ptr<SceneObject> BuildNode(const TemplateNode& node, std::vector<SceneObject*>& scopes,
                                       std::vector<PendingBind>& pending) {
    auto object = std::make_unique<SceneObject>(node.name);
    object->tag = node.tag;
    object->SetActive(node.active);
    object->transform.localPosition = node.position;
    object->transform.localEulerAngles = node.rotation;
    object->transform.localScale = node.scale;
    if (node.scope >= 0) scopes[node.scope] = object.get();
    for (const auto& entry : node.components) {
        // Attached before it is bound, since a failing Bind reports the path of its owner.
        Component* c = object->AttachComponent(entry.type->create());
        pending.push_back(PendingBind{c, &entry});
    }
    for (const auto& child : node.children) object->AddChild(BuildNode(child, scopes, pending));
    return object;
}

// Values written in the template itself resolve from scope 0, its root.
void MoveScope(TemplateNode& node, int from, int to) {
    // For a root include with scope 2, values on scope 0 move to 2. Slot 0 is then never filled,
    // so a value left on it would resolve from a null object.
    if (node.scope == from) node.scope = to;
    for (auto& c : node.components)
        for (auto& layer : c.layers)
            if (layer.scope == from) layer.scope = to;
    for (auto& child : node.children) MoveScope(child, from, to);
}

}  // namespace

Template::Template(std::string name, std::string file, TemplateNode root, int scopeCount)
    : name_(std::move(name)), file_(std::move(file)), root_(std::move(root)), scopeCount_(scopeCount),
      active_(root_.active) {
    // A root that is an include is the part's root and this template's at once: one object,
    // so references written here resolve from the part's scope, which copies of it keep.
    if (root_.scope > 0) MoveScope(root_, 0, root_.scope);
}

std::unique_ptr<SceneObject> Template::Build() const {
    std::vector<SceneObject*> scopes(scopeCount_, nullptr);
    std::vector<PendingBind> pending;
    auto root = BuildNode(root_, scopes, pending);
    root->SetActive(active_);
    // Binding waits for the full tree, because a field may refer to an object that comes later in
    // it.
    for (const auto& p : pending) {
        EntrySource source(p, scopes);
        Binder binder(*p.component, source);
        p.component->Bind(binder);
        // Only after Bind is it known which keys were asked for; a misspelt one fails here.
        source.CheckAllUsed();
    }
    return root;
}

// Defined here because destroying copy_ needs the complete SceneObject.
Template::~Template() = default;

// If Build throws, the assignment does not happen and a copy kept earlier stays.
void Template::Check() { copy_ = Build(); }

SceneObject* Template::Instantiate(World& world, SceneObject* parent) const {
    try {
        // Moving out leaves copy_ null, so a kept copy is handed out once and later calls build
        // their own unless another is kept.
        std::unique_ptr<SceneObject> copy = copy_ ? std::move(copy_) : Build();
        copy->SetActive(active_);  // the flag may have changed since the check
        return world.Adopt(std::move(copy), parent);
    } catch (const TemplateError& e) {
        Log::Error("{}", e.what());
        return nullptr;
    }
}

}  // namespace Vorlund::Engine
