#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace Vorlund::Engine {

class Binder;
class World;
class Collider2D;
class Collision2D;
struct PointerEvent;

using RoutineId = std::uint64_t;

// Behaviour attached to a scene object. The World calls the lifecycle in a fixed order:
// Awake (first activation), OnEnable (every activation), Start (once, before the first
// Update), Update, OnDisable, OnDestroy.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    SceneObject* gameObject() const { return owner_; }
    Transform& transform() const { return owner_->transform; }
    World* GetWorld() const { return owner_ ? owner_->GetWorld() : nullptr; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const { return owner_->GetComponent<T>(); }

    // What a template may set and which operations are callable by name (Invoke, onClick).
    virtual void Bind(Binder& binder) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    virtual void OnPointerDown(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) {}
    virtual void OnPointerUp(const PointerEvent& event) {}
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}

    // Runs the routine now up to its first wait; it then lives until it ends, is stopped,
    // or the object is deactivated or destroyed. Returns 0 when it could not start.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    std::size_t RunningRoutineCount() const;

    // Calls the operation bound under `name` after `delay` seconds (then every `period`).
    void Invoke(std::string_view name, float delay);
    void InvokeRepeating(std::string_view name, float delay, float period);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

private:
    friend class SceneObject;
    friend class World;

    struct RoutineSlot {
        Routine routine;
        RoutineId id = 0;
        bool running = false;
        bool stopped = false;
    };
    void StepRoutines();
    void ResumeSlot(std::size_t index);
    void ReleaseStoppedRoutines();

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool registered_ = false;
    bool steppingRoutines_ = false;
    RoutineId nextRoutineId_ = 1;
    std::vector<RoutineSlot> routines_;
};

}  // namespace Vorlund::Engine
