#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/visual/Text.h"
#include "framework/types/AchievementData.h"

namespace Vorlund::Brackwater {

class AchievementItem;
class HintPanel;

// The achievements window (popup "Archivement"): a row per achievement, the fail counts and
// the hint panel a row opens.
class Archivement final : public Engine::Component {
public:
    // The row whose hints are open.
    static inline ARCHIVE_TYPE ActiveAchievementItem = ARCHIVE_TYPE::BACKDOOR_ENDING;
    // Rows ignore taps while the hint panel is open.
    static inline bool isHintOpen = false;

    std::vector<Engine::Ref<AchievementItem>> rows;
    Engine::Ref<Engine::Text> uniqueFail;
    Engine::Ref<Engine::Text> totalFail;
    Engine::Ref<Engine::SceneObject> hintPanel;

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    // The close button.
    void Close();
    // The hint panel's close button.
    void CloseHint();

private:
    void OnOpenHintWindow(const std::shared_ptr<const AchievementData>& data);
};

}  // namespace Vorlund::Brackwater
