#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/visual/Text.h"

namespace Vorlund::Brackwater {

class AchievementItem;

// A row's progress bar and claim area: a partial bar while the achievement grows, the full
// bar with the reward when it can be claimed, nothing before it starts and after the claim.
class AchievementBar final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> backgroundObj;
    Engine::Ref<Engine::SceneObject> progressObj;  // scaled horizontally by the progress
    Engine::Ref<Engine::Text> amountText;
    Engine::Ref<Engine::Text> detailInfo;
    Engine::Ref<AchievementItem> item;  // the row; its parent unless set

    void Bind(Engine::Binder& b) override;
    void Awake() override;

    // The bar's button: the row's tap.
    void Claim();
    void Show(float progress, bool claimed, int32_t reward);
    void Hide();
};

}  // namespace Vorlund::Brackwater
