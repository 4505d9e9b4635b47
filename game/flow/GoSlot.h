#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/types/SlotProperty.h"

namespace Vorlund::Brackwater {

class Case;

// A tap target that opens the slot machine from its window, with the window's first item
// as the chest prize; two developer buttons reset or fill the profile.
class GoSlot final : public Engine::Component {
public:
    Engine::Ref<Case> caseCom;
    std::string slotReward;  // sprite of the chest prize
    std::shared_ptr<SlotProperty> property;

    // The slot machine's properties for a window: opened from `caseId`, its chest the
    // window's item 1 shown with `sprite`.
    static std::shared_ptr<SlotProperty> BuildProperty(std::string_view caseId, std::string_view sprite);
    // The case id of the window a component sits on: its Case, else its window's name.
    static std::string CaseIdOf(const Engine::Component& component, const Case* caseCom);

    void Tap();
    void ResetAllData();
    void AddQuickMoney();

    void Start() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void Bind(Engine::Binder& b) override;
};

}  // namespace Vorlund::Brackwater
