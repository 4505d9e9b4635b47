/*
 * Keeps a mutex-guarded list of the signals in existence, which the base constructor and
 * destructor maintain. All returns a copy made under the lock, so a caller walks it without
 * blocking registration.
 */
#include "framework/signals/IVorEvent.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>

namespace Vorlund::Stick {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<const IVorEvent*> events;
};

Registry& TheRegistry() {
    // Built on first use, so a signal constructed during static initialisation finds it ready.
    static Registry* const registry = new Registry();  // signals are never deleted either
    return *registry;
}

}  // namespace

IVorEvent::IVorEvent() {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.events.push_back(this);
}

IVorEvent::~IVorEvent() {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    std::erase(registry.events, this);
}

std::vector<const IVorEvent*> IVorEvent::All() {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    return registry.events;
}

std::string IVorEvent::Name() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    // Keeps what follows the last "::", so Vorlund::Brackwater::OpenMap gives OpenMap.
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace Vorlund::Stick
