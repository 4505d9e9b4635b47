#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Brackwater {

class Selection;

// A tap on the detail board: grants the achievement its shown item hides (the lucky
// number of the lift shows its lucky object as well).
class SelectionBoardDetect final : public Engine::Component {
public:
    Engine::Ref<Selection> selection;
    Engine::Ref<Engine::SceneObject> luckyObject;  // hidden until found

    void Detect();

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
};

}  // namespace Vorlund::Brackwater
