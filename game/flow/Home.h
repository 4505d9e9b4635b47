#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/visual/Text.h"
#include "framework/types/SlotProperty.h"

namespace Vorlund::Brackwater {

class Case;

// The home window: refills the lives to BEGIN_MONEY on every visit, starts the prison
// introduction, opens the achievements and the slot machine, shows the version and a dot
// while an achievement is new; the developer buttons show in debug builds only.
class Home final : public Engine::Component {
public:
    static constexpr int32_t QUICK_MONEY = 1000000;
    static constexpr int32_t QUICK_SPINS = 50;

    Engine::Ref<Case> caseCom;
    std::string slotReward;  // sprite of the slot machine's chest prize
    std::shared_ptr<SlotProperty> property;
    Engine::Ref<Engine::SceneObject> devObject;
    Engine::Ref<Engine::SceneObject> dotObject;
    Engine::Ref<Engine::Text> version;
    Engine::Ref<Engine::SceneObject> achievementButton;
    Engine::Ref<Engine::SceneObject> slotButton;
    Engine::Ref<Engine::SceneObject> settingButton;
    Engine::Ref<Engine::SceneObject> guide;

    static std::string VersionText();

    void StartGame();
    void OpenArchivement();
    void OpenSlot();
    void AddQuickMoney();
    void ResetData();

    void Start() override;
    void OnDestroy() override;
    void Bind(Engine::Binder& b) override;

private:
    void ShowDot();
    void HideDot();
    void SetDot(bool shown);
};

}  // namespace Vorlund::Brackwater
