#pragma once
#include <concepts>

#include "framework/signals/IVorEvent.h"

namespace Vorlund::Stick {

// The one instance of every signal type, created on its first request.
class Signals {
public:
    Signals() = delete;

    // The per-type static makes the lookup a single guarded load, with no hashing.
    // Never deleted: signals outlive every component, even during static destruction,
    // so a late RemoveListener is still safe.
    template <typename T>
        requires std::derived_from<T, IVorEvent> && std::default_initializable<T>
    static T& Get() {
        static T* const instance = new T();
        return *instance;
    }
};

}  // namespace Vorlund::Stick
