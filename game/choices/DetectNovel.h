#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Brackwater {

class Selection;

// The novel hidden on a detail board: tapping it checks the board's achievement keys.
class DetectNovel final : public Engine::Component {
public:
    Engine::Ref<Selection> selection;

    void Detect();

    void Bind(Engine::Binder& b) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
};

}  // namespace Vorlund::Brackwater
