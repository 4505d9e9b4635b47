/*
 * Connects the bonus popup to the gift logic through signals alone. The init signal brings the
 * step and refreshes the tiles, Claim just sends the request, and the reward signal that answers
 * it closes the popup, at once or after a highlight. Both listeners are added in Start, so a step
 * dispatched earlier would be missed.
 */
#include "game/economy/DailyBonusPanel.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/World.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/economy/DailyBonusItem.h"
#include "game/economy/RewardController.h"

namespace Vorlund::Brackwater {

using namespace Engine;
using Stick::Signals;

TOLLYBROOK_COMPONENT(DailyBonusPanel);

void DailyBonusPanel::Bind(Binder& b) {
    b.Field("popup", popup);
    b.Field("rewardContainer", rewardContainer);
    b.Field("rewardHighlightTemplate", rewardHighlightTemplate);
    b.Method("Claim", &DailyBonusPanel::Claim);
}

void DailyBonusPanel::Start() {
    Signals::Get<InitDailyBonusPanelSignal>().AddListener(this, &DailyBonusPanel::OnInitDailyBonusPanel);
    Signals::Get<DailyBonusRewardSignal>().AddListener(this, &DailyBonusPanel::OnDailyBonusReward);
}

void DailyBonusPanel::OnDestroy() {
    Signals::Get<InitDailyBonusPanelSignal>().RemoveListener(this, &DailyBonusPanel::OnInitDailyBonusPanel);
    Signals::Get<DailyBonusRewardSignal>().RemoveListener(this, &DailyBonusPanel::OnDailyBonusReward);
}

void DailyBonusPanel::OnInitDailyBonusPanel(int32_t step) {
    // The component alone is not enough: a DailyBonusItem whose object has another tag keeps its
    // look.
    for (DailyBonusItem* tile : Owner().GetComponentsInChildren<DailyBonusItem>(true))
        if (tile->Owner().tag == DailyBonusItem::TAG) tile->Refresh(step);
}

void DailyBonusPanel::Claim() {
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    Signals::Get<ClaimDailyBonusSignal>().Dispatch();
}

void DailyBonusPanel::OnDailyBonusReward(int32_t step) {
    // Steps 2 and 3, the money gifts in DailyBonusManager's table, get no highlight and close the
    // popup straight away.
    if (step == 1 || step == 4 || step == 5) {
        if (popup) popup->SetActive(false);
        // When the routine starts, closing is left to it. If it does not, control falls through to
        // the close below, so the hidden popup does not stay open in the navigator.
        if (StartRoutine(HighlightReward(step)) != 0) return;
    }
    Stick::Navigator::CloseCurrentPopup();
}

// A missing template, container or world costs only the highlight itself; the wait and the close
// still run.
Routine DailyBonusPanel::HighlightReward(int32_t step) {
    Ref<SceneObject> highlight;
    if (const Template* t = TemplateLibrary::Load(rewardHighlightTemplate); t && rewardContainer && GetWorld()) {
        highlight = t->Instantiate(*GetWorld(), rewardContainer.Get());
        if (auto* reward = highlight ? highlight->GetComponent<RewardController>() : nullptr) reward->SetReward(step);
    }
    co_await Wait(HIGHLIGHT_DAILY_BONUS_REWARD_IN_SECONDS);
    // Tested again after the wait, since the highlight may not have been created or may be gone by
    // now.
    if (highlight) Engine::Destroy(highlight.Get());
    Stick::Navigator::CloseCurrentPopup();
}

}  // namespace Vorlund::Brackwater
