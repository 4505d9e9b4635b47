/*
 * Start and Show share one path that stores an amount and prints it as plain digits.
 */
#include "game/economy/AchievementReward.h"

#include <string>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/visual/Text.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(AchievementReward);

void AchievementReward::Bind(Engine::Binder& b) { b.Field("rewardAmount", rewardAmount); }

void AchievementReward::Start() { Show(rewardAmount); }

void AchievementReward::Show(int32_t amount) {
    // Stored as well as printed, so a Show(50) made ahead of Start is repeated by Start, not
    // replaced by the default 10.
    rewardAmount = amount;
    if (auto* text = GetComponent<Engine::Text>()) text->text = std::to_string(amount);
}

}  // namespace Vorlund::Brackwater
