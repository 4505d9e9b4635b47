/*
 * Turns a name in JSON into an enumeration value by searching a fixed table, and reports anything
 * else through the binder.
 */
#pragma once
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <utility>

#include "engine/content/Binder.h"

namespace Vorlund::Engine {

// Reads an enumeration that templates write by name ("rect", "center").
template <typename E, std::size_t N>
void ReadNamedEnum(const nlohmann::json& v, E& out, Binder& b, const std::pair<std::string_view, E> (&names)[N]) {
    if (v.is_string()) {
        const std::string& text = v.get_ref<const std::string&>();
        for (const auto& [name, value] : names)
            if (text == name) {
                out = value;
                return;
            }
    }
    // Reached by a value that is no string as well as by an unknown name; out keeps its value. The
    // message lists the choices, such as: one of "none", "top", "bottom".
    std::string choices;
    for (const auto& entry : names) choices += fmt::format("{}\"{}\"", choices.empty() ? "" : ", ", entry.first);
    detail::Expected(b, fmt::format("one of {}", choices).c_str(), v);
}

}  // namespace Vorlund::Engine
