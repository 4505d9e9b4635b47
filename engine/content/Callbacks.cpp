#include "engine/content/Callbacks.h"

#include "engine/core/Component.h"

namespace Vorlund::Engine {

void Callbacks::Add(Component& target, std::string label, std::function<void()> call) {
    entries_.push_back(Entry{Ref<Component>(&target), std::move(label), std::move(call)});
}

void Callbacks::Invoke() const {
    // Copy: a callback may close the window that holds this list.
    std::vector<Entry> snapshot = entries_;
    for (const auto& entry : snapshot)
        if (entry.target) entry.call();
}

}  // namespace Vorlund::Engine
