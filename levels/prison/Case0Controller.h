#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

// The first cell: the hero looks round, then the board offers the ways out.
class Case0Controller final : public Engine::Component {
public:
    static constexpr float BOARD_DELAY = 1.0f;
    static constexpr int32_t USER_LEVEL = 10;

    Engine::Ref<Engine::SceneObject> selection;

    void Bind(Engine::Binder& b) override;
    void Start() override;

private:
    Engine::Routine ShowBoard();
};

}  // namespace Vorlund::Brackwater
