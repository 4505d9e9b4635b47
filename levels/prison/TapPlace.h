#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Brackwater {

class Case21Controller;

// The recycle-bin scene's tap area: the first tap outside the camera glide gives the hero away.
class TapPlace final : public Engine::Component {
public:
    Engine::Ref<Case21Controller> case21;

    void Bind(Engine::Binder& b) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    bool canTap = true;
};

}  // namespace Vorlund::Brackwater
