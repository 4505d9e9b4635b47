#pragma once
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Vorlund::Engine {

// A template that cannot be used: names the file, the object path and the reason.
class TemplateError : public std::runtime_error {
public:
    TemplateError(std::string file, std::string path, std::string reason);
    const std::string& File() const { return file_; }
    const std::string& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string file_, path_, reason_;
};

// Where a Binder reads field values from: one component entry of a template.
class FieldSource {
public:
    virtual ~FieldSource() = default;
    // The value set for `name`, marking it used; null when the template does not set it.
    virtual const nlohmann::json* Take(std::string_view name) = 0;
    // "@path" or "@path:Type" from the scope of the value taken last.
    virtual SceneObject* ResolveObject(std::string_view path) = 0;
    virtual Component* ResolveComponent(std::string_view reference, bool (*isA)(const Component*),
                                        std::string_view expectedType) = 0;
    [[noreturn]] virtual void Fail(const std::string& reason) = 0;
    // Nested records: fields of a JSON object inside the current value.
    virtual void PushObject(const nlohmann::json& object, std::string_view name) = 0;
    virtual void PopObject() = 0;
};

class Binder;

template <typename T, typename = void>
struct FieldCodec;  // how a field type is read from a template value

// What a component lets templates set and call. In a component:
//   void Bind(Binder& b) override { b.Field("speed", speed); b.Method("Open", &Door::Open); }
class Binder {
public:
    // Collects operations only (scheduled calls, callback lists).
    explicit Binder(Component& target) : target_(&target) {}
    // Applies template values too.
    Binder(Component& target, FieldSource& source) : target_(&target), source_(&source) {}

    template <typename T>
    void Field(std::string_view name, T& value) {
        if (!source_) return;
        if (const nlohmann::json* v = source_->Take(name)) {
            currentField_ = name;
            FieldCodec<T>::Read(*v, value, *this);
        }
    }

    // A number that drives work or storage (counts, rates): a value outside [min, max] is a
    // template error rather than a hang or an allocation the device cannot make.
    template <typename T>
    struct Range {
        T min, max;
    };
    template <typename T>
    void Field(std::string_view name, T& value, Range<T> range) {
        if (!source_) return;
        if (const nlohmann::json* v = source_->Take(name)) {
            currentField_ = name;
            T read = value;
            FieldCodec<T>::Read(*v, read, *this);
            if (!(read >= range.min && read <= range.max)) OutOfRange(*v, fmt::format("{}..{}", range.min, range.max));
            value = read;
        }
    }

    template <typename C>
    void Method(std::string_view name, void (C::*method)()) {
        if (!wantedMethod_.empty() && name != wantedMethod_) return;
        C* self = dynamic_cast<C*>(target_);
        if (!self) return;
        methods_.push_back({std::string(name), [self, method] { (self->*method)(); }});
    }

    // The operation bound under `name`, or an empty function.
    std::function<void()> FindMethod(std::string_view name);

    FieldSource& Source() { return *source_; }
    [[noreturn]] void Fail(const std::string& reason);
    std::string_view CurrentField() const { return currentField_; }

private:
    [[noreturn]] void OutOfRange(const nlohmann::json& value, const std::string& range);

    struct Entry {
        std::string name;
        std::function<void()> call;
    };
    Component* target_;
    FieldSource* source_ = nullptr;
    std::string_view currentField_;
    std::string wantedMethod_;
    std::vector<Entry> methods_;
};

// The operation a component binds under `name`, or an empty function.
std::function<void()> FindMethod(Component& component, std::string_view name);

namespace detail {
const char* JsonKind(const nlohmann::json& v);
[[noreturn]] void Expected(Binder& b, const char* what, const nlohmann::json& v);
// "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1; nothing when the value is none of these.
std::optional<Color> ColorFromJson(const nlohmann::json& v);
Color ParseColor(const nlohmann::json& v, Binder& b);
void ReadCallbacks(const nlohmann::json& v, Callbacks& out, Binder& b);
template <typename T>
concept Bindable = requires(T& t, Binder& b) { t.Bind(b); };
template <typename T>
bool FitsIn(const nlohmann::json& v) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    std::int64_t n = v.get<std::int64_t>();
    return std::in_range<T>(n);
}
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static void Read(const nlohmann::json& v, bool& out, Binder& b) {
        if (!v.is_boolean()) detail::Expected(b, "true or false", v);
        out = v.get<bool>();
    }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const nlohmann::json& v, T& out, Binder& b) {
        if (!v.is_number_integer()) detail::Expected(b, "an integer", v);
        // Out of the type's range the conversion would wrap, and a wrapped count passes any check.
        if (!detail::FitsIn<T>(v)) detail::Expected(b, "an integer of a usable size", v);
        out = v.get<T>();
    }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const nlohmann::json& v, T& out, Binder& b) {
        if (!v.is_number()) detail::Expected(b, "a number", v);
        out = v.get<T>();
        // JSON has no infinity, but 1e39 becomes one as a float.
        if (!std::isfinite(out)) detail::Expected(b, "a number within the float range", v);
    }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Read(const nlohmann::json& v, T& out, Binder& b) {
        if (!v.is_number_integer()) detail::Expected(b, "an integer (enumeration value)", v);
        out = static_cast<T>(v.get<std::underlying_type_t<T>>());
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& v, std::string& out, Binder& b) {
        if (!v.is_string()) detail::Expected(b, "a text", v);
        out = v.get<std::string>();
    }
};

template <>
struct FieldCodec<Vector2> {
    static void Read(const nlohmann::json& v, Vector2& out, Binder& b) {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            detail::Expected(b, "[x, y]", v);
        out = {v[0].get<float>(), v[1].get<float>()};
        if (!std::isfinite(out.x) || !std::isfinite(out.y)) detail::Expected(b, "[x, y] within the float range", v);
    }
};

template <>
struct FieldCodec<Vector3> {
    static void Read(const nlohmann::json& v, Vector3& out, Binder& b) {
        if (!v.is_array() || v.size() < 2 || v.size() > 3) detail::Expected(b, "[x, y] or [x, y, z]", v);
        for (const auto& e : v)
            if (!e.is_number()) detail::Expected(b, "[x, y] or [x, y, z]", v);
        out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
        if (!std::isfinite(out.x) || !std::isfinite(out.y) || !std::isfinite(out.z))
            detail::Expected(b, "[x, y] or [x, y, z] within the float range", v);
    }
};

template <>
struct FieldCodec<Color> {
    static void Read(const nlohmann::json& v, Color& out, Binder& b) { out = detail::ParseColor(v, b); }
};

template <>
struct FieldCodec<Callbacks> {
    static void Read(const nlohmann::json& v, Callbacks& out, Binder& b) { detail::ReadCallbacks(v, out, b); }
};

template <>
struct FieldCodec<Ref<SceneObject>> {
    static void Read(const nlohmann::json& v, Ref<SceneObject>& out, Binder& b) {
        if (v.is_null()) {
            out = nullptr;
            return;
        }
        if (!v.is_string()) detail::Expected(b, "a reference \"@path\"", v);
        out = b.Source().ResolveObject(v.get_ref<const std::string&>());
    }
};

template <typename T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Read(const nlohmann::json& v, Ref<T>& out, Binder& b) {
        if (v.is_null()) {
            out = nullptr;
            return;
        }
        if (!v.is_string()) detail::Expected(b, "a reference \"@path:Type\"", v);
        Component* c = b.Source().ResolveComponent(
            v.get_ref<const std::string&>(), [](const Component* x) { return dynamic_cast<const T*>(x) != nullptr; },
            typeid(T).name());
        out = dynamic_cast<T*>(c);
    }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static void Read(const nlohmann::json& v, std::vector<T>& out, Binder& b) {
        if (!v.is_array()) detail::Expected(b, "a list", v);
        out.clear();
        out.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) FieldCodec<T>::Read(v[i], out[i], b);
    }
};

// Records with their own Bind, such as a level entry of an achievement.
template <detail::Bindable T>
struct FieldCodec<T, std::enable_if_t<!std::is_base_of_v<Component, T>>> {
    static void Read(const nlohmann::json& v, T& out, Binder& b) {
        if (!v.is_object()) detail::Expected(b, "an object", v);
        std::string field(b.CurrentField());
        b.Source().PushObject(v, field);
        out.Bind(b);
        b.Source().PopObject();
    }
};

}  // namespace Vorlund::Engine
