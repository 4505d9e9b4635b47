#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Brackwater {

// A scene that only looks round before its board comes, after a fixed delay. The board is a
// scheduled call, so it still comes while the window is hidden.
class DelayedBoard : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> selection;

    void ShowSelection();

    void Bind(Engine::Binder& b) override;
    void Start() override;

protected:
    explicit DelayedBoard(float delay) : delay_(delay) {}

private:
    float delay_;
};

}  // namespace Vorlund::Brackwater
