#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

// Floor 33: ladder or stairs. The board is optional, so the scene also serves as a plain
// backdrop.
class Floor33Controller final : public Engine::Component {
public:
    static constexpr float BOARD_DELAY = 1.0f;

    Engine::Ref<Engine::SceneObject> selection;

    void Bind(Engine::Binder& b) override;
    void Start() override;

private:
    Engine::Routine LookRound();
};

}  // namespace Vorlund::Brackwater
