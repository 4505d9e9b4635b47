#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Brackwater {

// The yard under the police ring; it only knows the hero standing on it.
class QFiveBackground final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> stickman;

    void Bind(Engine::Binder& b) override;
};

}  // namespace Vorlund::Brackwater
