#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Engine {

class Image;

// On a popup's root: each time it shows, its panel grows from `fromScale` with a short
// back-out and the dimmer behind it fades in to its own colour's alpha.
class PopupTransition final : public Component {
public:
    static constexpr float FROM_SCALE = 0.85f;
    static constexpr float DURATION = 0.25f;

    Ref<SceneObject> panel;
    Ref<Image> dimmer;
    float fromScale = FROM_SCALE;
    float duration = DURATION;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Bind(Binder& b) override;

private:
    float dimmerAlpha_ = 0;
    float panelScale_ = 1;
};

}  // namespace Vorlund::Engine
