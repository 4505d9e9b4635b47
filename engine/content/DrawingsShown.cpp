/*
 * Maps component type names to hooks that list the pictures a type shows, and gives those hooks a
 * read-only view of one template component. Entry reads fields straight from the template's JSON
 * layers and follows "@" references through TemplateNodes, so no scene object has to be built for
 * it.
 */
#include "engine/content/DrawingsShown.h"

#include <map>

#include "engine/core/Log.h"

namespace Vorlund::Engine {

namespace {
std::map<std::string, DrawingsShown::Hook, std::less<>>& Hooks() {
    static std::map<std::string, DrawingsShown::Hook, std::less<>> hooks;
    return hooks;
}
}  // namespace

// A JSON null written in a later layer is returned as such and still hides the earlier layers.
const nlohmann::json* DrawingsShown::Entry::Field(std::string_view key) const {
    for (auto layer = entry_.layers.rbegin(); layer != entry_.layers.rend(); ++layer)
        if (layer->fields && layer->fields->is_object()) {
            auto found = layer->fields->find(key);
            if (found != layer->fields->end()) return &*found;
        }
    return nullptr;
}

std::string DrawingsShown::Entry::Text(std::string_view key) const {
    const nlohmann::json* value = Field(key);
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

const TemplateNode* DrawingsShown::Entry::Object(std::string_view key) const {
    // Resolved as the template resolves it: from the root of the layer that writes the field.
    for (auto layer = entry_.layers.rbegin(); layer != entry_.layers.rend(); ++layer) {
        if (!layer->fields || !layer->fields->is_object()) continue;
        auto found = layer->fields->find(key);
        if (found == layer->fields->end()) continue;
        // The last layer that sets the field decides alone: an unusable value gives null, with no
        // fallback to an earlier layer.
        if (!found->is_string() || layer->scope < 0 || static_cast<std::size_t>(layer->scope) >= scopes_.size())
            return nullptr;
        std::string_view path = found->get_ref<const std::string&>();
        if (path.empty() || path[0] != '@') return nullptr;
        // "@Card/Icon:Image" has its last ':' at 10, so 9 characters from index 1 leave
        // "Card/Icon"; "@:Image" leaves nothing and names the scope root itself.
        path = path.substr(1, path.rfind(':') == std::string_view::npos ? std::string_view::npos : path.rfind(':') - 1);
        const TemplateNode* node = scopes_[static_cast<std::size_t>(layer->scope)];
        while (node && !path.empty()) {
            const std::size_t slash = path.find('/');
            const std::string_view part = path.substr(0, slash);
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
            if (part.empty() || part == ".") continue;
            const TemplateNode* next = nullptr;
            for (const TemplateNode& child : node->children)
                if (child.name == part) {
                    next = &child;
                    break;
                }
            // Null when no child matched, which ends the loop and the search.
            node = next;
        }
        return node;
    }
    return nullptr;
}

bool DrawingsShown::Register(std::string type, Hook hook) {
    auto [it, added] = Hooks().emplace(std::move(type), hook);
    // The name is read back from the map because `type` has been moved from.
    if (!added) Log::Error("drawings shown by '{}' registered twice", it->first);
    return added;
}

DrawingsShown::Hook DrawingsShown::Of(const ComponentType* type) {
    if (!type) return nullptr;
    auto found = Hooks().find(type->name);
    return found == Hooks().end() ? nullptr : found->second;
}

}  // namespace Vorlund::Engine
