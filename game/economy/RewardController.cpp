/*
 * Shows one of three prepared prizes and keeps the glow behind it turning. SetReward copies the
 * picture and caption bound for a step into the visible objects, while Update turns the background
 * each frame, whatever the step.
 */
#include "game/economy/RewardController.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(RewardController);

void RewardController::Bind(Engine::Binder& b) {
    b.Field("background", background);
    b.Field("item", item);
    b.Field("caption", caption);
    b.Field("rewardSpin_1", rewardSpin_1);
    b.Field("rewardSpin_4", rewardSpin_4);
    b.Field("rewardAllItem_5", rewardAllItem_5);
    b.Field("captionSpin_1", captionSpin_1);
    b.Field("captionSpin_4", captionSpin_4);
    b.Field("captionAllItem_5", captionAllItem_5);
}

void RewardController::Update() {
    // Scaled by the frame time, so the glow turns equally fast at any frame rate.
    if (background) background->transform().localEulerAngles.z += ROTATION_SPEED * Engine::Time::DeltaTime();
}

void RewardController::SetReward(int32_t step) {
    const std::string* picture = nullptr;
    const std::string* text = nullptr;
    switch (step) {
        case 1:
            picture = &rewardSpin_1;
            text = &captionSpin_1;
            break;
        case 4:
            picture = &rewardSpin_4;
            text = &captionSpin_4;
            break;
        case 5:
            picture = &rewardAllItem_5;
            text = &captionAllItem_5;
            break;
        default:
            // Leaving here keeps the earlier prize on show and keeps the null pointers from being
            // read below.
            return;
    }
    if (item) item->sprite = *picture;
    if (caption) caption->text = *text;
}

}  // namespace Vorlund::Brackwater
