#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Brackwater {

// Where a window offers the rap sheet (home's wall, the fail panel's row of buttons): the
// button opens it, and shows only while the rap sheet is switched on. A row whose last button
// it is moves by `shiftWhenOff` so the buttons left stay centred.
class RapSheetEntry final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> button;
    Engine::Ref<Engine::SceneObject> row;
    float shiftWhenOff = 0.0f;

    void OpenRapSheet();
    void Refresh();

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float rowX = 0.0f;
};

}  // namespace Vorlund::Brackwater
