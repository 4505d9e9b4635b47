#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Vorlund::Engine {

class Component;

// Calls by name (Invoke, InvokeRepeating). They keep firing while their object is hidden
// and end with their component.
class Scheduler {
public:
    void Add(Component& owner, std::string_view name, double due, float period, bool repeating);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    bool IsPending(const Component& owner, std::string_view name) const;
    bool IsPending(const Component& owner) const;
    // Fires every call due at `now`, oldest first; a call added meanwhile waits for the next run.
    void Run(double now);
    std::size_t PendingCount() const { return calls_.size(); }

private:
    struct Call {
        Ref<Component> owner;
        std::string name;
        double due = 0;
        float period = 0;
        bool repeating = false;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
};

}  // namespace Vorlund::Engine
