/*
 * Tests a parsed template against two bounds, the include chain first and then the JSON nesting,
 * and throws TemplateError at the first one broken. For nesting, the keys leading to the deep spot
 * are turned into a path of object names, so the error points at an object instead of raw keys.
 */
#include "engine/content/TemplateLimits.h"

#include <fmt/format.h>

#include "engine/content/Binder.h"
#include "engine/content/JsonDepth.h"

namespace Vorlund::Engine {

namespace {
// As the parser names objects: their "name", or "Object".
std::string NameOf(const nlohmann::json& object) {
    auto name = object.find("name");
    return name != object.end() && name->is_string() ? name->get<std::string>() : "Object";
}
}  // namespace

void TemplateLimits::Check(const nlohmann::json& doc, const std::string& file,
                           const std::vector<std::string>& includedFrom) {
    // The chain leaves out the template being checked: one with 16 includers above it passes, one
    // with 17 throws.
    if (includedFrom.size() > MAX_INCLUDE_DEPTH)
        throw TemplateError(file, "", fmt::format("includes nested deeper than {} (through {})", MAX_INCLUDE_DEPTH,
                                                  fmt::join(includedFrom, " -> ")));
    if (auto keys = JsonDepth::FindTooDeep(doc))
        throw TemplateError(file, ObjectPath(doc, *keys),
                            fmt::format("nested deeper than {} levels of objects and lists", JsonDepth::MAX));
}

std::string TemplateLimits::ObjectPath(const nlohmann::json& doc, const std::vector<std::string>& keys) {
    if (!doc.is_object()) return "";
    std::string path = NameOf(doc);
    const nlohmann::json* node = &doc;
    // Objects nest as "children": [ ... ]; any other key leads into the node's own values.
    for (std::size_t i = 0; i + 1 < keys.size() && keys[i] == "children"; i += 2) {
        auto children = node->find("children");
        if (children == node->end() || !children->is_array()) break;
        const std::size_t index = std::stoul(keys[i + 1]);
        if (index >= children->size() || !(*children)[index].is_object()) break;
        node = &(*children)[index];
        path += "/" + NameOf(*node);
    }
    return path;
}

}  // namespace Vorlund::Engine
