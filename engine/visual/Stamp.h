#pragma once
#include "engine/content/Callbacks.h"
#include "engine/core/Component.h"

namespace Vorlund::Engine {

// A rubber stamp that slams onto the screen each time its object shows: from `fromScale`
// down to its own scale with a little turn, then `onLanded` (its sound, a shake).
class Stamp final : public Component {
public:
    float fromScale = 2.0f;
    float duration = 0.3f;
    float turn = 14;  // degrees more than its own rotation at the start
    Callbacks onLanded;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Bind(Binder& b) override;

    // Whether it has landed since it last showed.
    bool HasLanded() const { return landed_; }

private:
    float scale_ = 1;
    float angle_ = 0;
    bool landed_ = false;
};

}  // namespace Vorlund::Engine
