#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Vorlund::Engine {

class Component;

// An ordered list of operations set in a template ("@path:Type.Method"), such as a
// button's onClick. Entries whose component has been destroyed are skipped.
class Callbacks {
public:
    void Add(Component& target, std::string label, std::function<void()> call);
    void Clear() { entries_.clear(); }
    void Invoke() const;
    std::size_t Count() const { return entries_.size(); }
    const std::string& Label(std::size_t index) const { return entries_[index].label; }

private:
    struct Entry {
        Ref<Component> target;
        std::string label;
        std::function<void()> call;
    };
    std::vector<Entry> entries_;
};

}  // namespace Vorlund::Engine
