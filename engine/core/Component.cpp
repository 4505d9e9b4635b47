/*
 * Keeps a component's enabled state in step with its OnEnable and OnDisable calls, and runs its
 * routines and delayed calls. Each routine sits in a slot that is resumed by index. Stopping one
 * only marks its slot, and marked slots are erased later, when no routine is on the stack. Delayed
 * calls are held by the world's scheduler, so without a world they do nothing.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Vorlund::Engine {

Component::~Component() = default;

bool Component::IsActiveAndEnabled() const {
    return enabled_ && IsAlive() && owner_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || !IsAlive()) return;
    enabled_ = enabled;
    // Under an inactive owner only the flag changes, and no callback runs from here.
    if (!owner_ || !owner_->ActiveInHierarchy()) return;
    if (enabled && !enabledCalled_) {
        // Set before the callback, so that a SetEnabled(false) made inside OnEnable still gets its
        // OnDisable.
        enabledCalled_ = true;
        OnEnable();
        if (!started_ && GetWorld()) GetWorld()->RequestStart(this);
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!routine.Valid()) return 0;
    if (!IsAlive() || !owner_ || !owner_->ActiveInHierarchy()) {
        Log::Warning("routine not started: object '{}' is inactive", owner_ ? owner_->name : std::string("?"));
        return 0;
    }
    RoutineId id = nextRoutineId_++;
    routines_.push_back(RoutineSlot{std::move(routine), id, true, false});
    // Begin may start further routines and reallocate the list, so the slot is reached by index,
    // not by reference. It is added already marked running, which keeps a nested release from
    // erasing slots and shifting that index.
    std::size_t index = routines_.size() - 1;
    bool done = routines_[index].routine.Begin();
    routines_[index].running = false;
    if (done || routines_[index].stopped) {
        routines_[index].stopped = true;
        routines_[index].routine.Reset();
        ReleaseStoppedRoutines();
        // A routine that ends in its first run still returns its nonzero id, since 0 means it
        // never started.
        return id;
    }
    return id;
}

void Component::ResumeSlot(std::size_t index) {
    routines_[index].running = true;
    bool done = routines_[index].routine.Step(Time::DeltaTime());
    // The list may have grown meanwhile: index again.
    RoutineSlot& slot = routines_[index];
    slot.running = false;
    if (done || slot.stopped) {
        slot.stopped = true;
        slot.routine.Reset();
    }
}

void Component::StepRoutines() {
    steppingRoutines_ = true;
    std::size_t count = routines_.size();  // routines started now wait for the next frame
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        if (!routines_[i].stopped) ResumeSlot(i);
    }
    steppingRoutines_ = false;
    ReleaseStoppedRoutines();
}

void Component::StopRoutine(RoutineId id) {
    for (auto& slot : routines_) {
        if (slot.id != id || slot.stopped) continue;
        slot.stopped = true;
        // A routine that stops itself is still executing, so its frame is left for StartRoutine or
        // ResumeSlot to reset once control returns there.
        if (!slot.running) slot.routine.Reset();
    }
    ReleaseStoppedRoutines();
}

void Component::StopAllRoutines() {
    for (auto& slot : routines_) {
        slot.stopped = true;
        if (!slot.running) slot.routine.Reset();  // a running frame is released when it yields
    }
    ReleaseStoppedRoutines();
}

void Component::ReleaseStoppedRoutines() {
    // Erasing now would shift slots under the loop in StepRoutines, which releases them itself
    // when it ends.
    if (steppingRoutines_) return;
    for (const auto& slot : routines_)
        if (slot.running) return;  // a frame on the stack; compact later
    std::erase_if(routines_, [](const RoutineSlot& s) { return s.stopped; });
}

std::size_t Component::RunningRoutineCount() const {
    return std::count_if(routines_.begin(), routines_.end(), [](const RoutineSlot& s) { return !s.stopped; });
}

void Component::Invoke(std::string_view name, float delay) {
    // The scheduler gets an absolute time: a delay of 2 at world time 10 is passed as 12.
    if (World* w = GetWorld(); w && IsAlive()) w->GetScheduler().Add(*this, name, w->Time() + delay, 0, false);
}

void Component::InvokeRepeating(std::string_view name, float delay, float period) {
    if (World* w = GetWorld(); w && IsAlive()) w->GetScheduler().Add(*this, name, w->Time() + delay, period, true);
}

void Component::CancelInvoke(std::string_view name) {
    // Unlike Invoke, this does not ask for IsAlive, so a component that is no longer alive can
    // still cancel its pending calls.
    if (World* w = GetWorld()) w->GetScheduler().Cancel(*this, name);
}

void Component::CancelInvoke() {
    if (World* w = GetWorld()) w->GetScheduler().CancelAll(*this);
}

bool Component::IsInvoking(std::string_view name) const {
    World* w = GetWorld();
    return w && w->GetScheduler().IsPending(*this, name);
}

bool Component::IsInvoking() const {
    World* w = GetWorld();
    return w && w->GetScheduler().IsPending(*this);
}

}  // namespace Vorlund::Engine
