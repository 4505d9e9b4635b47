#pragma once
#include <concepts>
#include <cstring>

namespace Vorlund::Stick {

// A (receiver, member function) pair. The member pointer is kept inline and called
// through a plain function pointer, so neither binding nor calling allocates.
// Two listeners are equal when receiver and member function are the same, which lets
// components remove a listener by building it again from the same pair.
template <typename... Args>
class Listener {
public:
    template <typename R, typename C>
        requires std::derived_from<R, C>
    Listener(R* receiver, void (C::*method)(Args...))
        : receiver(static_cast<C*>(receiver)), invoke(&Invoke<C>), equals(&Equals<C>) {
        static_assert(sizeof(method) <= sizeof(storage));
        std::memcpy(storage, &method, sizeof(method));
    }

    void operator()(Args... args) const { invoke(receiver, storage, args...); }

    bool operator==(const Listener& other) const {
        return receiver == other.receiver && invoke == other.invoke && equals(storage, other.storage);
    }

private:
    // Member function pointers are two words in the Itanium ABI.
    using Storage = unsigned char[2 * sizeof(void*)];

    template <typename C>
    using Method = void (C::*)(Args...);

    template <typename C>
    static Method<C> Load(const Storage& from) {
        Method<C> method;
        std::memcpy(&method, from, sizeof(method));
        return method;
    }

    template <typename C>
    static void Invoke(void* receiver, const Storage& method, Args... args) {
        (static_cast<C*>(receiver)->*Load<C>(method))(args...);
    }

    template <typename C>
    static bool Equals(const Storage& a, const Storage& b) {
        return Load<C>(a) == Load<C>(b);
    }

    void* receiver;
    void (*invoke)(void*, const Storage&, Args...);
    bool (*equals)(const Storage&, const Storage&);
    alignas(void*) Storage storage;
};

}  // namespace Vorlund::Stick
