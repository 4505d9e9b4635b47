/*
 * Turns a row's progress and claim state into what its bar shows, and passes the bar's own tap
 * back to the row. The row drives it through Show and Hide; the bar itself stores no progress.
 */
#include "game/economy/AchievementBar.h"

#include <string>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "game/economy/AchievementItem.h"

namespace Vorlund::Brackwater {

using namespace Engine;

TOLLYBROOK_COMPONENT(AchievementBar);

void AchievementBar::Bind(Binder& b) {
    b.Field("backgroundObj", backgroundObj);
    b.Field("progressObj", progressObj);
    b.Field("amountText", amountText);
    b.Field("detailInfo", detailInfo);
    b.Field("item", item);
    b.Method("Claim", &AchievementBar::Claim);
}

void AchievementBar::Awake() {
    if (!item && Owner().Parent()) item = Owner().Parent()->GetComponent<AchievementItem>();
}

void AchievementBar::Claim() {
    if (item) item->HandleTap();
}

void AchievementBar::Show(float progress, bool claimed, int32_t reward) {
    // Progress 0.4 gives a bar of 0.4 width without the amount, 1 unclaimed gives a full bar with
    // it, and 0 or a claimed 1 hides everything.
    if (progress <= 0 || (progress >= 1 && claimed)) {
        Hide();
        return;
    }
    Owner().SetActive(true);
    if (backgroundObj) backgroundObj->SetActive(true);
    if (progressObj) {
        progressObj->SetActive(true);
        progressObj->transform.localScale.x = progress < 1 ? progress : 1.0f;
    }
    if (amountText) {
        amountText->Owner().SetActive(progress >= 1);
        amountText->text = "+" + std::to_string(reward);
    }
}

void AchievementBar::Hide() { Owner().SetActive(false); }

}  // namespace Vorlund::Brackwater
