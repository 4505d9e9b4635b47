#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace Vorlund::Engine {

// The components a system steps each frame. Removing one while stepping (a script's
// callback disabling it) leaves a hole that is closed after the step; ones added while
// stepping wait for the next step.
template <typename T>
class StepList {
public:
    void Add(T* item) { items_.push_back(item); }

    void Remove(T* item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return;
        if (stepping_) {
            *it = nullptr;
            holes_ = true;
        } else {
            items_.erase(it);
        }
    }

    template <typename Visit>
    void ForEach(Visit&& visit) {
        stepping_ = true;
        std::size_t count = items_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (items_[i]) visit(*items_[i]);
        stepping_ = false;
        if (holes_) {
            std::erase(items_, nullptr);
            holes_ = false;
        }
    }

    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(items_.begin(), items_.end(), [](T* i) { return i != nullptr; }));
    }

private:
    std::vector<T*> items_;
    bool stepping_ = false;
    bool holes_ = false;
};

}  // namespace Vorlund::Engine
