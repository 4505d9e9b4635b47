/*
 * Keeps named calls for components and runs those that are due when Run is given the current time.
 * A call holds its owner through a Ref and its method by name, looked up only when it runs, so a
 * dead owner just drops the call. Cancelling only marks an entry; Run erases marked ones at the
 * end, because erasing earlier would shift the entries it is still indexing.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/content/Binder.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace Vorlund::Engine {

void Scheduler::Add(Component& owner, std::string_view name, double due, float period, bool repeating) {
    calls_.push_back(Call{Ref<Component>(&owner), std::string(name), due, period, repeating, false});
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
    for (auto& call : calls_)
        if (call.owner.Get() == &owner && call.name == name) call.cancelled = true;
}

void Scheduler::CancelAll(const Component& owner) {
    for (auto& call : calls_)
        if (call.owner.Get() == &owner) call.cancelled = true;
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner.Get() == &owner && c.name == name;
    });
}

bool Scheduler::IsPending(const Component& owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner.Get() == &owner; });
}

void Scheduler::Run(double now) {
    constexpr double EPSILON = 1e-6;
    // Calls added by a method during this pass wait for the next Run.
    std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || calls_[i].due > now + EPSILON) continue;
        Component* owner = calls_[i].owner.Get();
        if (!owner) {
            calls_[i].cancelled = true;
            continue;
        }
        std::string name = calls_[i].name;
        // Due 1.0 with period 0.5, run at 1.2, moves to 1.5; run at 3.0 it moves just past 3.0, so
        // missed turns are dropped.
        if (calls_[i].repeating) {
            // At least one frame apart, so a zero period cannot spin.
            calls_[i].due = std::max(calls_[i].due + calls_[i].period, now + EPSILON * 2);
        } else {
            // Marked before the call, so the method can schedule itself again under the same name
            // and IsPending counts only the new entry.
            calls_[i].cancelled = true;
        }
        if (auto method = FindMethod(*owner, name)) {
            method();  // may add or cancel calls: calls_ is only indexed
        } else {
            Log::Warning("scheduled call '{}' has no such operation on '{}'", name, owner->Owner().name);
            if (i < calls_.size()) calls_[i].cancelled = true;
        }
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner; });
}

}  // namespace Vorlund::Engine
