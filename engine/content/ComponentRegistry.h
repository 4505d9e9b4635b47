#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Vorlund::Engine {

// A component type that templates can name.
struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*create)();
    bool (*isA)(const Component*);  // is the component of this type (or derived from it)?
};

class ComponentRegistry {
public:
    template <typename T>
    static bool Register(std::string name) {
        return Add(ComponentType{std::move(name), [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
                                 [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }});
    }
    static const ComponentType* Find(std::string_view name);

private:
    static bool Add(ComponentType type);
};

}  // namespace Vorlund::Engine

// Put once in the component's .cpp, inside its namespace: makes the type known to templates.
#define TOLLYBROOK_COMPONENT(Type) \
    [[maybe_unused]] static const bool Type##_registered = ::Vorlund::Engine::ComponentRegistry::Register<Type>(#Type)
