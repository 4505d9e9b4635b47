/*
 * Holds the process-wide table from type name to ComponentType, filled through Register and
 * searched when a template names a type.
 */
#include "engine/content/ComponentRegistry.h"

#include <map>

#include "engine/core/Log.h"

namespace Vorlund::Engine {

namespace {
// Built on first use, so registrations made during static initialisation cannot reach it too
// early.
std::map<std::string, ComponentType, std::less<>>& Types() {
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}
}  // namespace

bool ComponentRegistry::Add(ComponentType type) {
    auto [it, added] = Types().emplace(type.name, type);
    if (!added) Log::Error("component type '{}' registered twice", type.name);
    return added;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : &it->second;
}

}  // namespace Vorlund::Engine
