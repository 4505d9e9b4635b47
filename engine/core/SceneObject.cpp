/*
 * Keeps the scene tree and tells components when they wake, are enabled, are disabled or are
 * destroyed. An object is active in the hierarchy only while it is alive in a world, its own flag
 * is set and its parent, if it has one, is active; RefreshActive recomputes this after a change
 * and passes it down. Callbacks run in the middle of these walks and may change the tree, so flags
 * are set before a callback and tested again after it. MarkDestroyed only ends lives; the memory
 * goes with the owning pointer.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Vorlund::Engine {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)), transform(*this) {}

SceneObject::~SceneObject() {
    // Children go first so that no component outlives an ancestor it may point to.
    children_.clear();
    components_.clear();
}

bool SceneObject::ComponentAlive(const Component* c) { return c->IsAlive(); }

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Outside a world only the flag changes; AddChild works out the real state on attaching.
    if (world_ && IsAlive()) RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_ && IsAlive() && world_ != nullptr;
    // No change here means none below, so the subtree is skipped and no callback repeats.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Index loops: callbacks may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->IsAlive()) continue;
        if (now) {
            world_->Register(c);  // no-op when registered already
            if (!c->awoken_) {
                // Set before the call, so that a toggle from inside Awake cannot run it twice. A
                // component added by a callback to an active object has its flags set by
                // AttachComponent and is passed over here.
                c->awoken_ = true;
                c->Awake();
            }
            // Awake may have disabled or destroyed the component or switched the object off, so
            // all of it is tested again.
            if (activeInHierarchy_ && c->enabled_ && !c->enabledCalled_ && c->IsAlive()) {
                c->enabledCalled_ = true;
                c->OnEnable();
                if (!c->started_) world_->RequestStart(c);
            }
        } else {
            c->StopAllRoutines();
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        }
        if (activeInHierarchy_ != now) return;  // a callback toggled us again; it has handled the rest
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (activeInHierarchy_ != now) return;
        children_[i]->RefreshActive(activeInHierarchy_);
    }
}

void SceneObject::AttachToWorld(World* world) {
    world_ = world;
    for (auto& c : components_) world->Register(c.get());
    for (auto& child : children_) child->AttachToWorld(world);
}

SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    SceneObject* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    if (world_) {
        // The world must be set first: RefreshActive treats an object without one as inactive.
        raw->AttachToWorld(world_);
        raw->RefreshActive(activeInHierarchy_);
    }
    return raw;
}

SceneObject* SceneObject::CreateChild(std::string childName) {
    return AddChild(std::make_unique<SceneObject>(std::move(childName)));
}

std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    children_.erase(it);
    // world_ and the active flag keep their old values, so SetParent can tell whether the move
    // changes anything; between two active parents no callback runs.
    owned->parent_ = nullptr;
    return owned;
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this || IsDestroyed()) return;
    for (SceneObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before the move, while the old parent still counts.
    Vector3 worldPosition = transform.Position();
    float worldRotation = transform.Rotation();
    std::unique_ptr<SceneObject> self;
    if (parent_) {
        self = parent_->DetachChild(this);
    } else if (world_) {
        auto& roots = world_->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == this; });
        if (it == roots.end()) return;
        self = std::move(*it);
        roots.erase(it);
    } else {
        return;  // a detached root is owned by whoever made it
    }
    if (newParent) {
        self->parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        world_->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        transform.SetPosition(worldPosition);
        transform.SetRotation(worldRotation);
    }
    if (world_) RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Takes the first live child that matches each name, without backtracking: for "a/b" with two
// children called a, only the first is searched. Empty parts are skipped, so "a//b" equals "a/b",
// and a path with no names gives null.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* node = this;
    while (!path.empty() && node) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        for (const auto& child : node->children_)
            if (!child->IsDestroyed() && child->name == part) {
                next = child.get();
                break;
            }
        node = next;
    }
    return const_cast<SceneObject*>(node == this ? nullptr : node);
}

// Inside an active object Awake runs before this returns, and so does OnEnable if the component is
// still enabled; otherwise both wait for RefreshActive.
Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    if (world_) {
        world_->Register(raw);
        if (activeInHierarchy_) {
            raw->awoken_ = true;
            raw->Awake();
            if (activeInHierarchy_ && raw->enabled_ && raw->IsAlive()) {
                raw->enabledCalled_ = true;
                raw->OnEnable();
                world_->RequestStart(raw);
            }
        }
    }
    return raw;
}

void SceneObject::MarkDestroyed() {
    if (IsDestroyed()) return;
    bool wasActive = activeInHierarchy_;
    activeInHierarchy_ = false;
    // Dying first makes a nested call return at once and a Ref to this object read null in the
    // callbacks below; each component stays alive until its own OnDestroy has run.
    MarkDead();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->IsAlive()) continue;
        c->StopAllRoutines();
        // Must precede the component's MarkDead, since calls are matched through a Ref that reads
        // null afterwards.
        if (world_) world_->GetScheduler().CancelAll(*c);
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            if (wasActive) c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
        c->MarkDead();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->MarkDestroyed();
}

}  // namespace Vorlund::Engine
