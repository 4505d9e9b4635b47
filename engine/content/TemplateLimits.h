#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Vorlund::Engine {

// Bounds on a template's shape, checked before it is read, so that a hostile or broken file
// is an error naming the template and the object instead of a crash.
class TemplateLimits {
public:
    // Templates including templates including...; shipped content goes three deep.
    static constexpr std::size_t MAX_INCLUDE_DEPTH = 16;

    // Throws TemplateError when `doc` nests deeper than JsonDepth::MAX or `includedFrom`
    // (the templates that include this one, outermost first) is longer than MAX_INCLUDE_DEPTH.
    static void Check(const nlohmann::json& doc, const std::string& file, const std::vector<std::string>& includedFrom);

    // The path of the template object the keys lead into ("Root/Door/Frame").
    static std::string ObjectPath(const nlohmann::json& doc, const std::vector<std::string>& keys);
};

}  // namespace Vorlund::Engine
