#pragma once
#include "engine/content/Callbacks.h"
#include "engine/core/Component.h"

namespace Vorlund::Engine {

// A control on a canvas that takes presses through a raycast target on its object or
// below it. A press and a release over it make a click.
class Button final : public Component {
public:
    bool interactable = true;
    Callbacks onClick;

    // Runs onClick when the button is interactable, enabled and on an active object.
    void Click();

    void Bind(Binder& b) override;
};

}  // namespace Vorlund::Engine
