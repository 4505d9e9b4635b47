#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/types/AchievementData.h"

namespace Vorlund::Brackwater {

// Lives in the game scene: counts fails and wins for the levelled achievements, opens the
// success panel, and slides an earned achievement across the screen.
class AchievementPanel final : public Engine::Component {
public:
    static constexpr Engine::Vector3 START_POS{0, -1200, 0};
    static constexpr Engine::Vector3 CENTRAL_POS{0, 0, 0};
    static constexpr Engine::Vector3 END_POS{0, 1200, 0};
    static constexpr float MOVE_TIME = 2.0f;      // seconds to slide in, and out
    static constexpr float STAY_TIME = 0.5f;
    static constexpr float ENDING_GROW_TIME = 1.0f;
    static constexpr float ENDING_STAY_TIME = 2.0f;

    // The popup row of each achievement, by ARCHIVE_TYPE value; the first also serves any
    // value outside the list.
    std::vector<std::string> showTemplates;
    std::shared_ptr<const AchievementData> failData;     // TRY_AND_TRY
    std::shared_ptr<const AchievementData> successData;  // WIN
    Engine::Ref<Engine::SceneObject> successPanelObj;

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The earned-achievement popup; called by the root controller on ShowAchievementEvent.
    void ShowUpAchievement(ARCHIVE_TYPE type);

    void OnShowFail(const std::string& failInfo);
    void OnShowSuccess(const std::string& caseId);

private:
    // One more fail or win on a levelled achievement, granting the level it completes.
    static void Count(const AchievementData& data, void (*increment)());
    void OpenSuccessPanel(const std::string& caseId);
    Engine::Routine PresentEnding(Engine::Ref<Engine::SceneObject> row);
    Engine::Routine Present(Engine::Ref<Engine::SceneObject> row);
};

}  // namespace Vorlund::Brackwater
