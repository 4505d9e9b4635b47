#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Template.h"

namespace Vorlund::Engine {

// The pictures a component type shows that its template does not name as a sprite: those it
// sets from code out of its own fields (a board card's picture from its item). Each type says
// so beside its own code (TOLLYBROOK_DRAWINGS_SHOWN), and drawing ahead asks every component of
// the windows expected next, so their first frames find these rendered too.
class DrawingsShown {
public:
    // One component of a template as the template sets it, with the objects its references name.
    class Entry {
    public:
        Entry(const TemplateNode& node, const TemplateNode::ComponentEntry& entry,
              const std::vector<const TemplateNode*>& scopes)
            : node_(node), entry_(entry), scopes_(scopes) {}
        // The object the component is on.
        const TemplateNode& Node() const { return node_; }
        // A field as the template sets it: the latest layer that writes it (overrides beside an
        // include win); null without one.
        const nlohmann::json* Field(std::string_view key) const;
        // A text field; empty when it is not set or not a text.
        std::string Text(std::string_view key) const;
        // The object a reference field names ("@Path", "@Path:Type", "@:Type"); null when it is
        // not set or names nothing in the template.
        const TemplateNode* Object(std::string_view key) const;

    private:
        const TemplateNode& node_;
        const TemplateNode::ComponentEntry& entry_;
        const std::vector<const TemplateNode*>& scopes_;  // a template's reference roots, by scope
    };
    // `sprite` shown by the picture on `on` (its Image, or its SpriteRenderer), at up to `scale`
    // times that picture's size; without a sprite, the one the picture's own fields name.
    struct Picture {
        std::string sprite;
        const TemplateNode* on = nullptr;
        float scale = 1;
    };
    using Hook = void (*)(const Entry& component, std::vector<Picture>& shown);

    static bool Register(std::string type, Hook hook);
    // The hook of a component type; null for types that show only what their fields name.
    static Hook Of(const ComponentType* type);
};

}  // namespace Vorlund::Engine

// Put once beside the component's TOLLYBROOK_COMPONENT: `hook` names what the type will show.
#define TOLLYBROOK_DRAWINGS_SHOWN(Type, hook) \
    [[maybe_unused]] static const bool Type##_drawingsShown = ::Vorlund::Engine::DrawingsShown::Register(#Type, hook)
