/*
 * Fills in the window's fail counts and opens its hint panel when a signal brings an achievement's
 * data. The close buttons come in through the bound methods Close and CloseHint. The static
 * isHintOpen flag outlives any one window, so Close, CloseHint and OnDestroy each reset it. The
 * listener added in Awake is removed in OnDestroy.
 */
#include "game/economy/Archivement.h"

#include <string>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/economy/AchievementItem.h"
#include "game/economy/HintPanel.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

using namespace Engine;
using Stick::Signals;

TOLLYBROOK_COMPONENT(Archivement);

void Archivement::Bind(Binder& b) {
    b.Field("rows", rows);
    b.Field("uniqueFail", uniqueFail);
    b.Field("totalFail", totalFail);
    b.Field("hintPanel", hintPanel);
    b.Method("Close", &Archivement::Close);
    b.Method("CloseHint", &Archivement::CloseHint);
}

void Archivement::Awake() { Signals::Get<OpenHintWindow>().AddListener(this, &Archivement::OnOpenHintWindow); }

// Placed here and not in Start so that it runs again whenever the window is re-enabled.
void Archivement::OnEnable() { UserProfile::CloseNotifyAchievementUpdated(); }

void Archivement::Start() {
    if (uniqueFail) uniqueFail->text = "Unique: " + std::to_string(UserProfile::GetTotalUniqueFail());
    if (totalFail) totalFail->text = "Fail Count: " + std::to_string(UserProfile::GetTotalFailCount());
    // The static keeps its value from an earlier window, so a new one puts it back to the default.
    ActiveAchievementItem = ARCHIVE_TYPE::BACKDOOR_ENDING;
}

void Archivement::OnDestroy() {
    Signals::Get<OpenHintWindow>().RemoveListener(this, &Archivement::OnOpenHintWindow);
    // A window closed with its hints open must not leave the next one's rows deaf.
    isHintOpen = false;
}

void Archivement::Close() {
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    Stick::Navigator::CloseCurrentPopup();
    Stick::Navigator::ShowCurrentWindow();
    isHintOpen = false;
}

void Archivement::CloseHint() {
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    if (hintPanel) hintPanel->SetActive(false);
    isHintOpen = false;
}

void Archivement::OnOpenHintWindow(const std::shared_ptr<const AchievementData>& data) {
    if (!hintPanel || !data) return;
    // A signal that arrives while the panel is already open skips this block and just replaces the
    // content shown below.
    if (!hintPanel->ActiveSelf()) {
        hintPanel->SetActive(true);
        isHintOpen = true;
    }
    if (auto* panel = hintPanel->GetComponent<HintPanel>()) panel->UpdateData(data, UserProfile::GetAchievementCurHints(data->type));
}

}  // namespace Vorlund::Brackwater
