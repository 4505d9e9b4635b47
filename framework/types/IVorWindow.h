#pragma once

namespace Vorlund::Stick {

// For components that want to hear when the case window on their scene object has
// received its properties.
class IVorWindow {
public:
    virtual ~IVorWindow() = default;
    virtual void OnPropertiesSet() = 0;
};

}  // namespace Vorlund::Stick
