#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Brackwater {

// A room with a few ways out (the laundry, the back door): the hero looks round, then the
// board offers them.
class Case2Controller final : public Engine::Component {
public:
    static constexpr float BOARD_DELAY = 1.0f;

    Engine::Ref<Engine::SceneObject> selection;

    void ShowSelection();

    void Bind(Engine::Binder& b) override;
    void Start() override;
};

}  // namespace Vorlund::Brackwater
