#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Vorlund::Stick {

// Marker every signal implements; the registry owns signals through it. Every signal made
// is listed, so that a soak run can see listeners left behind by windows that closed.
class IVorEvent {
public:
    virtual ~IVorEvent();
    IVorEvent(const IVorEvent&) = delete;
    IVorEvent& operator=(const IVorEvent&) = delete;
    virtual int32_t ListenerCount() const = 0;
    std::string Name() const;  // the signal's type name

    // Every signal made so far, in the order they were first requested.
    static std::vector<const IVorEvent*> All();

protected:
    IVorEvent();
};

}  // namespace Vorlund::Stick
