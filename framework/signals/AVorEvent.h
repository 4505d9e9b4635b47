#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/signals/IVorEvent.h"
#include "framework/signals/Listener.h"

namespace Vorlund::Stick {

namespace Detail {

// Small trivially copyable payloads (numbers, enumerations, vectors) reach listeners by
// value; texts, lists and shared records by const reference. The limit is in bytes, not
// pointers, so that a listener's signature is the same on 64-bit desktops and 32-bit wasm.
template <typename T>
using ParamOf = std::conditional_t<std::is_trivially_copyable_v<T> && sizeof(T) <= 16, T, const T&>;

// The listener list and its operations. Copy-on-write: a dispatch holds the list it
// started with; Add, Remove and Clean copy or detach the list only while a dispatch
// holds it. So an undisturbed dispatch allocates nothing, and a disturbed one still
// calls its snapshot to the end.
template <typename... Args>
class VorEvent : public IVorEvent {
public:
    using ListenerType = Listener<Args...>;

    VorEvent(const VorEvent&) = delete;
    VorEvent& operator=(const VorEvent&) = delete;

    // Appends; the same pair added twice is called twice.
    template <typename R, typename C>
    void AddListener(R* receiver, void (C::*method)(Args...)) {
        Writable().push_back(ListenerType(receiver, method));
    }

    // Removes the last registration equal to (receiver, method), if any.
    template <typename R, typename C>
    void RemoveListener(R* receiver, void (C::*method)(Args...)) {
        if (!callback) return;
        const ListenerType listener(receiver, method);
        const auto& entries = callback->entries;
        const auto last = std::find(entries.rbegin(), entries.rend(), listener);
        if (last == entries.rend()) return;
        const auto index = std::distance(entries.begin(), last.base()) - 1;
        auto& writable = Writable();
        writable.erase(writable.begin() + index);
    }

    // Calls every listener registered when the dispatch begins, oldest first. A listener
    // may add, remove or dispatch again; that affects only later dispatches. An exception
    // from a listener leaves at once.
    void Dispatch(Args... args) {
        List* list = callback.get();
        if (!list || list->entries.empty()) return;
        const Hold hold(*this, *list);
        for (const ListenerType& listener : list->entries) listener(args...);
    }

    void CleanHandlers() {
        if (!callback) return;
        if (callback->holds > 0)
            static_cast<void>(callback.release());  // the dispatch holding it frees it
        else
            callback->entries.clear();
    }

    int32_t ListenerCount() const override { return callback ? static_cast<int32_t>(callback->entries.size()) : 0; }

protected:
    VorEvent() = default;

private:
    struct List {
        std::vector<ListenerType> entries;
        int holds = 0;  // dispatches iterating this list right now
    };

    // Marks a list as being dispatched. A list replaced meanwhile is owned by its
    // dispatches alone, and the last one to leave frees it.
    class Hold {
    public:
        Hold(VorEvent& event, List& list) : event(event), list(list) { ++list.holds; }
        ~Hold() {
            if (--list.holds == 0 && &list != event.callback.get()) delete &list;
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        VorEvent& event;
        List& list;
    };

    std::vector<ListenerType>& Writable() {
        if (!callback) {
            callback = std::make_unique<List>();
        } else if (callback->holds > 0) {
            auto copy = std::make_unique<List>(List{callback->entries});
            static_cast<void>(callback.release());  // the dispatch holding it frees it
            callback = std::move(copy);
        }
        return callback->entries;
    }

    std::unique_ptr<List> callback;
};

template <typename T>
struct VorEventOf {
    using type = VorEvent<ParamOf<T>>;
};
template <>
struct VorEventOf<void> {
    using type = VorEvent<>;
};

}  // namespace Detail

// Base of every signal: AVorEvent<> has no payload, AVorEvent<T> one payload of type T.
// A signal is an empty subclass, so that each is a type of its own. Listeners are member
// functions taking nothing, or the payload (by value or const reference, see ParamOf).
template <typename T = void>
class AVorEvent : public Detail::VorEventOf<T>::type {
public:
    using Payload = T;

protected:
    AVorEvent() = default;
};

}  // namespace Vorlund::Stick
