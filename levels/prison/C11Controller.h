#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

// A short look round, then the board.
class C11Controller final : public Engine::Component {
public:
    static constexpr float BOARD_DELAY = 1.0f;

    Engine::Ref<Engine::SceneObject> selection;

    void Bind(Engine::Binder& b) override;
    void Start() override;

private:
    Engine::Routine LookRound();
};

}  // namespace Vorlund::Brackwater
