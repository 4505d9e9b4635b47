/*
 * Animates a popup's panel and dimmer each time it is enabled. Awake records their resting scale
 * and alpha, which OnEnable animates towards and OnDisable restores, so Awake has to run before
 * either changes them.
 */
#include "engine/visual/PopupTransition.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/visual/Image.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(PopupTransition);

void PopupTransition::Awake() {
    if (dimmer) dimmerAlpha_ = dimmer->color.a;
    if (panel) panelScale_ = panel->transform.localScale.x;
}

void PopupTransition::OnEnable() {
    if (panel) {
        // At a resting scale of 1 and the default fromScale, the panel starts at 0.85.
        panel->transform.localScale = {panelScale_ * fromScale, panelScale_ * fromScale, 1};
        Tween::Scale(panel.Get(), panelScale_, duration).SetEase(Ease::OutBack);
    }
    if (dimmer) {
        dimmer->color.a = 0;
        Tween::Fade(dimmer.Get(), dimmerAlpha_, duration);
    }
}

void PopupTransition::OnDisable() {
    // A popup hidden halfway shows whole when it comes back.
    if (panel) {
        // The tween is ended before the reset so that it cannot go on changing the restored scale.
        Tween::Kill(panel.Get());
        panel->transform.localScale = {panelScale_, panelScale_, 1};
    }
    if (dimmer) {
        Tween::Kill(dimmer.Get());
        dimmer->color.a = dimmerAlpha_;
    }
}

void PopupTransition::Bind(Binder& b) {
    b.Field("panel", panel);
    b.Field("dimmer", dimmer);
    b.Field("fromScale", fromScale);
    b.Field("duration", duration);
}

}  // namespace Vorlund::Engine
