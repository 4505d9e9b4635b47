/*
 * Owns the scene's object trees and advances them step by step, keeping raw-pointer lists of
 * components beside the owning tree. Destruction has two halves: Destroy marks and queues at once,
 * and CollectGarbage takes the dead out near the end of the step. That delay lets the loops walk
 * components_ by index while callbacks create and destroy things. Worlds nest through previous_,
 * and the free functions at the end act on the current world or on the object's own.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"

namespace Vorlund::Engine {

namespace {
World* current = nullptr;
}

// The newest world becomes current and remembers the one it replaced, so a short-lived world can
// run inside another's lifetime.
World::World() : previous_(current) { current = this; }

World::~World() {
    for (auto& root : roots_) root->MarkDestroyed();
    // Turned off so that CollectGarbage frees what it detaches; FreeCollected then empties what
    // earlier steps had kept for an idle moment.
    freeAtIdle_ = false;
    CollectGarbage();
    FreeCollected();
    roots_.clear();
    systems_.clear();
    if (current == this) current = previous_;
}

World* World::Current() { return current; }

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
    return Adopt(std::make_unique<SceneObject>(std::move(name)), parent);
}

// Under a parent, AddChild does the attaching. A root joins roots_ before it is attached and
// activated, so code run by either already sees it in Roots().
SceneObject* World::Adopt(std::unique_ptr<SceneObject> tree, SceneObject* parent) {
    if (!tree) return nullptr;
    if (parent) return parent->AddChild(std::move(tree));
    SceneObject* raw = tree.get();
    roots_.push_back(std::move(tree));
    raw->AttachToWorld(this);
    raw->RefreshActive(true);
    return raw;
}

// The flag keeps a component in the list once; a second entry would mean two Updates per step.
void World::Register(Component* component) {
    if (component->registered_) return;
    component->registered_ = true;
    components_.push_back(component);
}

void World::Destroy(SceneObject* object) {
    if (!object || object->IsDestroyed()) return;
    object->MarkDestroyed();
    graveyard_.push_back(object);
    garbage_ = true;
}

// Routines and scheduled calls end before the callbacks run. OnDisable goes out only if
// enabledCalled_ is set, and OnDestroy only if awoken_ is. The component stays in its owner's list
// until CollectGarbage, so pointers held during this step remain valid.
void World::Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    component->StopAllRoutines();
    scheduler_.CancelAll(*component);
    if (component->enabledCalled_) {
        component->enabledCalled_ = false;
        component->OnDisable();
    }
    if (component->awoken_) component->OnDestroy();
    component->MarkDead();
    deadComponents_.push_back(component);
    garbage_ = true;
}

// "Map/Gate" looks for a root named "Map" and asks it for "Gate"; without a slash the whole path
// is the root's name. If a root matches but yields nothing active, the search moves on to the next
// root of that name.
SceneObject* World::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->IsDestroyed() || root->name != rootName) continue;
        SceneObject* found = slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
        if (found && found->ActiveInHierarchy()) return found;
    }
    return nullptr;
}

std::size_t World::ObjectCount() const {
    std::size_t count = 0;
    // The lambda receives itself as an argument because it cannot name itself. A destroyed object
    // cuts off its whole subtree; inactive objects still count.
    auto visit = [&](auto& self, const SceneObject& o) -> void {
        if (o.IsDestroyed()) return;
        ++count;
        for (const auto& c : o.Children()) self(self, *c);
    };
    for (const auto& root : roots_) visit(visit, *root);
    return count;
}

void World::RunPendingStarts() {
    // The size is read on each pass: a Start that creates components may append here, and those
    // start in this same run. Iterators would not survive the vector growing.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (c->started_ || !c->IsActiveAndEnabled()) continue;  // re-requested when enabled again
        c->started_ = true;
        c->Start();
    }
    pendingStart_.clear();
}

// The scale is read again before each step and at the draw test in Step. If the first of 3 steps
// sets it to 1, that step draws and the loop ends; if it is raised during the last step, drawing
// moves to the new last one.
void World::Tick(float dt) {
    for (int i = 0; i < timeScale_; ++i) Step(dt, i);
}

void World::Step(float dt, int index) {
    ++frame_;
    deltaTime_ = dt;
    time_ += dt;
    if (steppedClock_) steppedClock_->Advance(dt);

    StepSystems(FramePhase::Input, dt);
    RunPendingStarts();
    std::size_t count = components_.size();  // components made during Update wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->IsActiveAndEnabled()) c->Update();
    }
    // Counted again, so components made during Update get their routines stepped in this step,
    // though their own Update waits.
    count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c->routines_.empty()) c->StepRoutines();
    }
    scheduler_.Run(time_);
    StepSystems(FramePhase::Animation, dt);
    StepSystems(FramePhase::Physics, dt);
    // Runs before Render so that objects destroyed during this step are not drawn.
    CollectGarbage();
    // Only the frame's last step draws: the screen shows one picture a frame.
    if (index + 1 >= timeScale_) StepSystems(FramePhase::Render, dt);
}

std::uint64_t World::RunFor(double seconds, float step) {
    std::uint64_t frames = 0;
    // From time 0 with seconds 1 and step 0.25, end is 0.875 and four ticks run. The count is of
    // ticks: at time scale 4, one tick covers the same second. The step must be above zero or
    // time_ never gets there.
    double end = time_ + seconds - step * 0.5;  // whole steps, robust to rounding
    while (time_ < end) {
        Tick(step);
        ++frames;
    }
    return frames;
}

void World::CollectGarbage() {
    if (!garbage_) return;
    garbage_ = false;
    // The raw-pointer lists are purged before anything is freed, so the next step meets no
    // dangling component.
    std::erase_if(components_, [](Component* c) { return !c->IsAlive(); });
    std::erase_if(pendingStart_, [](Component* c) { return !c->IsAlive(); });
    // Detach everything first: an object may lie below another destroyed one.
    std::vector<std::unique_ptr<Component>> deadComponents;
    for (Component* c : deadComponents_) {
        SceneObject* owner = c->owner_;
        auto& list = owner->components_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
        if (it != list.end()) {
            deadComponents.push_back(std::move(*it));
            list.erase(it);
        }
    }
    deadComponents_.clear();
    // Declared after deadComponents, so on return the objects are freed before the separately
    // destroyed components. FreeCollected keeps the same order.
    std::vector<std::unique_ptr<SceneObject>> dead;
    for (SceneObject* o : graveyard_) {
        if (o->parent_) {
            dead.push_back(o->parent_->DetachChild(o));
        } else {
            auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == o; });
            if (it != roots_.end()) {
                dead.push_back(std::move(*it));
                roots_.erase(it);
            }
        }
    }
    graveyard_.clear();
    if (!freeAtIdle_) return;  // the locals free them now
    for (auto& o : dead) collected_.push_back(std::move(o));
    for (auto& c : deadComponents) collectedComponents_.push_back(std::move(c));
}

void World::FreeCollected() {
    collected_.clear();  // in the order the end of a step frees them
    collectedComponents_.clear();
}

void World::SendApplicationPause(bool paused) {
    // The count is fixed up front: components created by a handler are not told of this pause, and
    // the index stays usable if the list grows.
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (components_[i]->IsAlive() && components_[i]->awoken_) components_[i]->OnApplicationPause(paused);
}

void World::SendApplicationQuit() {
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (components_[i]->IsAlive() && components_[i]->awoken_) components_[i]->OnApplicationQuit();
}

void World::AddSystem(FramePhase phase, std::type_index type, std::unique_ptr<WorldSystem> system) {
    systems_.push_back(SystemEntry{phase, type, std::move(system)});
}

void World::StepSystems(FramePhase phase, float dt) {
    // Indexed because a step may create another system through System<S>(). One added with the
    // same phase runs in this pass; one whose phase has passed waits for the next step.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].phase == phase) systems_[i].system->Step(dt);
}

namespace Time {
float DeltaTime() { return current ? current->DeltaTime() : 0.0f; }
double Now() { return current ? current->Time() : 0.0; }
std::uint64_t FrameCount() { return current ? current->FrameCount() : 0; }
}  // namespace Time

// Goes to the object's own world, which need not be the current one; an object outside a world is
// left as it is.
void Destroy(SceneObject* object) {
    if (object && object->GetWorld()) object->GetWorld()->Destroy(object);
}

void Destroy(Component* component) {
    if (component && component->GetWorld()) component->GetWorld()->Destroy(component);
}

namespace detail {
std::uint64_t CurrentFrame() { return Time::FrameCount(); }
double CurrentTime() { return Time::Now(); }
float CurrentDeltaTime() { return Time::DeltaTime(); }
}  // namespace detail

}  // namespace Vorlund::Engine
