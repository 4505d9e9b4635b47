#pragma once

namespace Vorlund::Stick {

// Marker every signal implements; the registry owns signals through it.
class IVorEvent {
public:
    virtual ~IVorEvent() = default;
};

}  // namespace Vorlund::Stick
