#pragma once
#include "engine/core/Component.h"

namespace Vorlund::Engine {

// On a window's root: each time the window shows (opened, or back from under a popup),
// the picture before it cross-fades into it.
class WindowFade final : public Component {
public:
    float duration = 0.25f;  // seconds, at most ScreenTransition::MAX_SECONDS

    void OnEnable() override;
    void Bind(Binder& b) override;
};

}  // namespace Vorlund::Engine
