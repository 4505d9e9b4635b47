#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/core/SceneObject.h"

namespace Vorlund::Engine {

class Component;
class ManualClock;

// Where a system runs within a frame, after the scripts' Update, routines and scheduled calls.
enum class FramePhase { Input = 0, Animation = 1, Physics = 2, Render = 3 };

// An engine facility stepped once a frame (tweens, animation, physics, drawing).
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void Step(float dt) = 0;
};

// The scene and its frame loop. One world is current at a time (the game's, or a test's).
class World {
public:
    static constexpr float FIXED_STEP = 1.0f / 60.0f;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Takes a detached tree (a template copy) into the scene, under `parent` or as a root,
    // and runs its lifecycle if it is active.
    SceneObject* Adopt(std::unique_ptr<SceneObject> tree, SceneObject* parent = nullptr);

    // Marks the object (and its subtree) destroyed now, frees it at the end of the frame step.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);

    // A root or descendant by path, only among active objects; null when there is none.
    SceneObject* Find(std::string_view path) const;
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
    std::size_t ObjectCount() const;

    // One frame: input, pending Starts, Update, routines, scheduled calls, systems
    // (animation, physics), deferred destruction, render.
    void Tick(float dt);
    // Whole steps of `dt` a frame plays (fast-forward): the same steps a normal run plays, only
    // more of them per frame, so outcomes stay those of 1x. Read before each step: a change
    // made during a step takes effect at the next one. Values below 1 count as 1.
    void SetTimeScale(int steps) { timeScale_ = steps < 1 ? 1 : steps; }
    int TimeScale() const { return timeScale_; }
    // Runs fixed steps until `seconds` of game time have passed; returns the frames run.
    std::uint64_t RunFor(double seconds, float step = FIXED_STEP);
    // Frees destroyed objects now (normally the end of every frame step).
    void CollectGarbage();
    // Where frames have idle moments (a window): what the frame step takes out of the scene is
    // kept, lifeless and out of reach, until FreeCollected() frees it at an idle moment, so that
    // the frame that leaves a big window does not also free it. Off by default: headless runs
    // free at the end of each step.
    void FreeAtIdle(bool idle) { freeAtIdle_ = idle; }
    void FreeCollected();

    double Time() const { return time_; }
    float DeltaTime() const { return deltaTime_; }
    std::uint64_t FrameCount() const { return frame_; }

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // A manual clock that advances with game time (headless runs and tests).
    void AdvanceClockWithTime(ManualClock* clock) { steppedClock_ = clock; }

    Scheduler& GetScheduler() { return scheduler_; }

    // The system of type S, created on first use and run at S::PHASE.
    template <typename S>
    S& System() {
        for (auto& entry : systems_)
            if (entry.type == std::type_index(typeid(S))) return static_cast<S&>(*entry.system);
        auto owned = std::make_unique<S>(*this);
        S& ref = *owned;
        AddSystem(S::PHASE, std::type_index(typeid(S)), std::move(owned));
        return ref;
    }
    template <typename S>
    S* FindSystem() const {
        for (auto& entry : systems_)
            if (entry.type == std::type_index(typeid(S))) return static_cast<S*>(entry.system.get());
        return nullptr;
    }

private:
    friend class SceneObject;
    friend class Component;

    struct SystemEntry {
        FramePhase phase;
        std::type_index type;
        std::unique_ptr<WorldSystem> system;
    };
    void AddSystem(FramePhase phase, std::type_index type, std::unique_ptr<WorldSystem> system);
    void StepSystems(FramePhase phase, float dt);

    void Register(Component* component);
    void RequestStart(Component* component) { pendingStart_.push_back(component); }
    void RunPendingStarts();
    void Step(float dt, int index);

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<SceneObject*> graveyard_;      // destroyed, freed at the end of the frame step
    std::vector<Component*> deadComponents_;
    std::vector<std::unique_ptr<SceneObject>> collected_;     // out of the scene, freed at idle
    std::vector<std::unique_ptr<Component>> collectedComponents_;
    std::vector<Component*> components_;  // every live component, in creation order
    std::vector<Component*> pendingStart_;
    std::vector<SystemEntry> systems_;
    Scheduler scheduler_;
    ManualClock* steppedClock_ = nullptr;
    World* previous_ = nullptr;
    double time_ = 0;
    float deltaTime_ = 0;
    std::uint64_t frame_ = 0;
    int timeScale_ = 1;
    bool garbage_ = false;
    bool freeAtIdle_ = false;
};

// Shorthands for scripts: the current world's frame time and destruction.
namespace Time {
float DeltaTime();
double Now();
std::uint64_t FrameCount();
}  // namespace Time
void Destroy(SceneObject* object);
void Destroy(Component* component);

}  // namespace Vorlund::Engine
