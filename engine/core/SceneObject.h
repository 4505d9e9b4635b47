#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Vorlund::Engine {

class Component;
class World;

// A node of the scene: a name, an active flag, a transform, components and children.
// Objects are owned by their parent (roots by the World); destroy them through World::Destroy.
class SceneObject final : public Object {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject() override;

    std::string name;
    std::string tag;
    Transform transform;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    SceneObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    SceneObject* AddChild(std::unique_ptr<SceneObject> child);
    SceneObject* CreateChild(std::string childName);
    // Moves this object under another parent (or to the root when null), keeping its world position.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    // A descendant by path ("a/b"), active or not; null when there is none.
    SceneObject* Find(std::string_view path) const;

    World* GetWorld() const { return world_; }
    bool IsDestroyed() const { return !IsAlive(); }

    template <typename T>
    T* AddComponent() {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        AttachComponent(std::move(owned));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component);

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && ComponentAlive(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && ComponentAlive(c.get())) found.push_back(t);
        return found;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && world_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_)
            if (!child->IsDestroyed() && (includeInactive || child->activeSelf_))
                if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    static bool ComponentAlive(const Component* c);
    friend class World;
    friend class Component;

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (IsDestroyed() || (!includeInactive && !activeSelf_)) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && ComponentAlive(c.get())) found.push_back(t);
        for (const auto& child : children_) child->CollectInChildren<T>(found, includeInactive);
    }

    std::unique_ptr<SceneObject> DetachChild(SceneObject* child);
    void RefreshActive(bool parentActive);
    void AttachToWorld(World* world);
    void MarkDestroyed();

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // true only inside a world
    SceneObject* parent_ = nullptr;
    World* world_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Vorlund::Engine
