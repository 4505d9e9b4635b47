/*
 * Builds the hint window anew on each UpdateData: old rows are destroyed, the window is resized
 * for the number of hints, then one description row and the unlocked hint rows are created. The
 * achievement shown stays in curData, so that a video reward, which arrives later through the ad
 * manager's event, can raise the stored hint count and run the same rebuild. Rows are tracked in
 * listToCleaned, which is emptied on disable and before a rebuild.
 */
#include "game/economy/HintPanel.h"

#include <algorithm>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/World.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/economy/HintItem.h"
#include "game/profile/UserProfile.h"
#include "services/ads/IronSourceAdManager.h"

namespace Vorlund::Brackwater {

using namespace Engine;
using Stick::Signals;

TOLLYBROOK_COMPONENT(HintPanel);

void HintPanel::Bind(Binder& b) {
    b.Field("hintWindowObject", hintWindowObject);
    b.Field("hintRowTemplate", hintRowTemplate);
    b.Field("title", title);
    b.Field("videoButtonObject", videoButtonObject);
    b.Field("topObject", topObject);
    b.Field("bottomObject", bottomObject);
    b.Field("gotObject", gotObject);
    b.Field("MIN_HEIGHT", MIN_HEIGHT);
    b.Field("MIN_HINT_HEIGHT", MIN_HINT_HEIGHT);
    b.Field("DELTA_HEIGHT", DELTA_HEIGHT);
    b.Method("ShowMoreHint", &HintPanel::ShowMoreHint);
}

void HintPanel::Awake() {
    // The layout terms stay in canvas pixels: the canvas keeps its width on tall screens and
    // the rows are drawn at their own size, so terms shrunk by LOCAL_SCALE would overlap them.
    if (!hintRect && hintWindowObject) hintRect = hintWindowObject->size;
    // Removed only in OnDestroy, so a reward that arrives while the panel is disabled still
    // reaches HandleHint.
    Ads::IronSourceAdManager::Instance().OnAchievementHintReward.AddListener(this, &HintPanel::OnHintReward);
}

void HintPanel::OnDisable() { ClearRows(); }

void HintPanel::OnDestroy() {
    Ads::IronSourceAdManager::Instance().OnAchievementHintReward.RemoveListener(this, &HintPanel::OnHintReward);
}

void HintPanel::UpdateData(std::shared_ptr<const AchievementData> data, int32_t showHints) {
    if (!data) return;
    ClearRows();
    curData = std::move(data);
    const auto hintCount = static_cast<int32_t>(curData->hints.size());
    // A stored count beyond the list is cut to its length, which keeps the hint index below in
    // range.
    const int32_t count = std::clamp(showHints, 0, hintCount);
    const bool got = UserProfile::IsArchivementGot(curData->type);
    if (videoButtonObject) videoButtonObject->SetActive(showHints < hintCount && !got);
    if (gotObject) gotObject->SetActive(got);
    // Must be set before the first AddRow, which places rows around it.
    middleIndex = static_cast<float>(count) * 0.5f;
    if (hintWindowObject) {
        // With the header's defaults and two hints the height is -180 + 3.5 * 250 = 695, so the
        // edges lie at 347.5 and -347.5.
        const float height = MIN_HEIGHT + (static_cast<float>(count) + 1.5f) * DELTA_HEIGHT;
        hintWindowObject->size.y = height;
        if (topObject) topObject->transform.localPosition.y = height / 2;
        if (bottomObject) bottomObject->transform.localPosition.y = -height / 2;
    }
    AddRow(0, curData->logo, curData->description);
    // Row 0 is the description, so hint rows count from 1 and read the list at i - 1.
    for (int32_t i = 1; i <= count; ++i) {
        const AchievementData::Hint& hint = curData->hints[static_cast<std::size_t>(i - 1)];
        AddRow(i, hint.hintImage, hint.description);
    }
    if (title) title->text = curData->title;
}

void HintPanel::ShowMoreHint() {
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    // The place is logged whether or not a video could be shown: it counts the asking.
    Ads::IronSourceAdManager::Instance().ShowRewardedAdForAchievementHint();
    Signals::Get<LogAdPlace>().Dispatch(Analytics::AD_PLACE::HINT);
}

void HintPanel::OnHintReward(const Ads::AdPlacement&) { HandleHint(); }

void HintPanel::HandleHint() {
    // A reward before any achievement was shown is dropped without raising a count.
    if (!curData) return;
    ClearRows();
    const int32_t shown = UserProfile::IncrementAchievementCurHints(curData->type);
    UpdateData(curData, shown);
}

void HintPanel::AddRow(int32_t index, const std::string& picture, const std::string& text) {
    const Template* row = TemplateLibrary::Load(hintRowTemplate);  // logs what is wrong
    if (!row || !hintWindowObject || !GetWorld()) return;
    SceneObject* copy = row->Instantiate(*GetWorld(), &hintWindowObject->Owner());
    if (!copy) return;
    if (auto* item = copy->GetComponent<HintItem>()) item->Fill(picture, text);
    // Rows go downwards, DELTA_HEIGHT apart. With the defaults and two hints middleIndex is 1, so
    // rows 0, 1 and 2 lie at 205, -45 and -295.
    copy->transform.localPosition.y =
        MIN_HINT_HEIGHT + DELTA_HEIGHT * (middleIndex - static_cast<float>(index) - 0.5f);
    listToCleaned.emplace_back(copy);
}

// Rows already destroyed elsewhere are skipped; clearing the list keeps a row from being destroyed
// twice.
void HintPanel::ClearRows() {
    for (const auto& row : listToCleaned)
        if (row) Engine::Destroy(row.Get());
    listToCleaned.clear();
}

}  // namespace Vorlund::Brackwater
