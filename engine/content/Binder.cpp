/*
 * Finds a component's operations by name, reads colours and callback lists from JSON, and words
 * the errors for values that do not fit. A lookup runs the component's own Bind with the wanted
 * name set, then takes what that left in methods_. Errors end up in Binder::Fail, which does not
 * return, so the parsers go straight on after a failed check.
 */
#include "engine/content/Binder.h"

#include <charconv>
#include <cstdlib>
#include <fmt/format.h>
#include <memory>

#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Engine {

// The base class is initialised first, so the message is built before the strings are moved into
// the fields.
TemplateError::TemplateError(std::string file, std::string path, std::string reason)
    : std::runtime_error(fmt::format("Invalid template: {}: {}: {}", file, path.empty() ? "(root)" : path, reason)),
      file_(std::move(file)),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

// The first match wins. Without one the result is an empty function, which the caller must test
// before calling.
std::function<void()> Binder::FindMethod(std::string_view name) {
    wantedMethod_ = std::string(name);
    methods_.clear();
    target_->Bind(*this);
    wantedMethod_.clear();
    return methods_.empty() ? std::function<void()>{} : methods_.front().call;
}

void Binder::Fail(const std::string& reason) {
    std::string full = currentField_.empty() ? reason : fmt::format("field '{}': {}", currentField_, reason);
    // Should the source's Fail come back, the throw below still ends the call; callers rely on
    // that.
    if (source_) source_->Fail(full);
    throw TemplateError("", "", full);  // no template behind this binder
}

void Binder::OutOfRange(const nlohmann::json& value, const std::string& range) {
    Fail(fmt::format("{} is out of range (allowed: {})", value.dump(), range));
}

std::function<void()> FindMethod(Component& component, std::string_view name) {
    Binder binder(component);
    return binder.FindMethod(name);
}

namespace detail {

const char* JsonKind(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "true/false";
        case nlohmann::json::value_t::string: return "a text";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::number_float: return "a fractional number";
        // Whole numbers, signed or unsigned, land here.
        default: return "a number";
    }
}

void Expected(Binder& b, const char* what, const nlohmann::json& v) {
    b.Fail(fmt::format("expected {}, got {} ({})", what, JsonKind(v), v.dump()));
}

std::optional<Color> ColorFromJson(const nlohmann::json& v) {
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        // The length is tested first, so s[0] and both digits of each channel exist, and
        // from_chars below meets only hex digits.
        bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                   s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) return std::nullopt;
        auto channel = [&](std::size_t at) {
            int value = 0;
            std::from_chars(s.data() + at, s.data() + at + 2, value, 16);
            return static_cast<float>(value) / 255.0f;
        };
        // "#ff8000" gives 1, 128/255 (about 0.502), 0 and alpha 1.
        return Color{channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        for (const auto& e : v)
            if (!e.is_number()) return std::nullopt;
        // List values are taken as they stand, without clamping to 0..1.
        return Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
    }
    return std::nullopt;
}

Color ParseColor(const nlohmann::json& v, Binder& b) {
    if (auto color = ColorFromJson(v)) return *color;
    if (v.is_string()) Expected(b, "a colour \"#rrggbb\" or \"#rrggbbaa\"", v);
    // Reached when the length is right but an entry is not a number.
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) Expected(b, "a colour [r, g, b(, a)] in 0..1", v);
    Expected(b, "a colour \"#rrggbb\" or [r, g, b(, a)]", v);
}

// Each entry is "@path:Type.Method".
void ReadCallbacks(const nlohmann::json& v, Callbacks& out, Binder& b) {
    if (!v.is_array()) Expected(b, "a list of \"@path:Type.Method\"", v);
    // Cleared only once the value is known to be a list; a bad entry later on leaves the earlier
    // ones added.
    out.Clear();
    for (const auto& e : v) {
        if (!e.is_string()) Expected(b, "\"@path:Type.Method\"", e);
        const std::string& text = e.get_ref<const std::string&>();
        // Searching from the end lets the path hold dots and colons: "@a.b:Door.Open" splits into
        // "@a.b:Door" and "Open". In "@a.b:Door" the last dot comes before the colon, so it is
        // refused.
        std::size_t colon = text.rfind(':');
        std::size_t dot = text.rfind('.');
        if (colon == std::string::npos || dot == std::string::npos || dot < colon)
            b.Fail(fmt::format("callback '{}' is not of the form \"@path:Type.Method\"", text));
        std::string reference = text.substr(0, dot);
        std::string method = text.substr(dot + 1);
        Component* target = b.Source().ResolveComponent(reference, nullptr, "");
        auto call = Engine::FindMethod(*target, method);
        if (!call) b.Fail(fmt::format("callback '{}': the component has no operation '{}'", text, method));
        out.Add(*target, text, std::move(call));
    }
}

}  // namespace detail
}  // namespace Vorlund::Engine
