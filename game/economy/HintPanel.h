#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/visual/Graphic.h"
#include "engine/visual/Text.h"
#include "framework/types/AchievementData.h"

namespace Vorlund::Ads {
struct AdPlacement;
}

namespace Vorlund::Brackwater {

// Inside the achievements window: how to earn an achievement, its logo and description and
// as many hint pictures as the player has unlocked, one more per rewarded video.
class HintPanel final : public Engine::Component {
public:
    Engine::Ref<Engine::Graphic> hintWindowObject;  // the window holding the rows; its height follows them
    std::string hintRowTemplate;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::SceneObject> videoButtonObject;
    // Kept at the window's top and bottom edges as its height changes (title and close
    // button, video button).
    Engine::Ref<Engine::SceneObject> topObject;
    Engine::Ref<Engine::SceneObject> bottomObject;
    // Shown instead of the video button once the achievement is got.
    Engine::Ref<Engine::SceneObject> gotObject;
    float MIN_HEIGHT = -180;
    float MIN_HINT_HEIGHT = 80;
    float DELTA_HEIGHT = 250;
    std::optional<Engine::Vector2> hintRect;  // the window's size, taken at first use
    float middleIndex = 0;
    std::shared_ptr<const AchievementData> curData;
    std::vector<Engine::Ref<Engine::SceneObject>> listToCleaned;

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateData(std::shared_ptr<const AchievementData> data, int32_t showHints);
    // The video button.
    void ShowMoreHint();
    void HandleHint();

private:
    void OnHintReward(const Ads::AdPlacement& placement);
    void AddRow(int32_t index, const std::string& picture, const std::string& text);
    void ClearRows();
};

}  // namespace Vorlund::Brackwater
