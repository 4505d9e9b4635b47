/*
 * Runs the button's callbacks on a click, but only while it is interactable, enabled and on an
 * active object.
 */
#include "engine/visual/Button.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(Button);

void Button::Click() {
    if (interactable && IsActiveAndEnabled()) onClick.Invoke();
}

void Button::Bind(Binder& b) {
    b.Field("interactable", interactable);
    b.Field("onClick", onClick);
}

}  // namespace Vorlund::Engine
