#pragma once
#include <vector>

#include "engine/physics/ContactEvent.h"

namespace Vorlund::Engine {

// Tells the components of both objects about each contact change, outside the physics step.
// A collider that has been disabled or destroyed meanwhile hears nothing more; a partner that
// is destroyed ends the contact without a callback (there is no collider left to name).
class ContactDispatcher {
public:
    static void Dispatch(const std::vector<ContactEvent>& events);
};

}  // namespace Vorlund::Engine
