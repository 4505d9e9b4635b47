/*
 * Turns fail and success signals into stored achievement progress, opens the success panel on a
 * win, and animates the popup row of an earned achievement. Awake loads the two records that the
 * signal handlers dereference, so it has to run before Start subscribes them. Both handlers end in
 * Count, which does its reading and writing through UserProfile. The popup path is separate:
 * ShowUpAchievement builds a row from a template and hands it to one of two routines, which
 * animate it and then destroy it.
 */
#include "game/economy/AchievementPanel.h"

#include <algorithm>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/World.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/choices/SuccessPanel.h"
#include "game/economy/AchievementItem.h"
#include "game/economy/AchievementLevels.h"
#include "game/economy/AchievementLibrary.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::Brackwater {

using namespace Engine;
using Stick::Signals;

TOLLYBROOK_COMPONENT(AchievementPanel);

namespace {

// Eases in and out: t = 0.25 becomes 0.0625 * 2.5 = 0.156, while 0, 0.5 and 1 stay where they are.
// The clamp keeps a last frame that overshoots the duration from passing `to`.
float SmoothStep(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    t = t * t * (3 - 2 * t);
    return from + (to - from) * t;
}

void Place(SceneObject& row, Vector3 from, Vector3 to, float factor) {
    row.transform.localPosition = Vector3::Lerp(from, to, factor);
}

// The clamp matters on the last frame, where the callers' t / time can exceed 1 and 1 - t / time
// can drop below 0. A row without an AchievementItem is left as it is.
void Grow(SceneObject& row, float p) {
    if (auto* item = row.GetComponent<AchievementItem>()) item->UpdateProgress(std::clamp(p, 0.0f, 1.0f));
}

}  // namespace

void AchievementPanel::Bind(Binder& b) {
    b.Field("showTemplates", showTemplates);
    b.Field("successPanelObj", successPanelObj);
}

void AchievementPanel::Awake() {
    failData = AchievementLibrary::Load(ARCHIVE_TYPE::TRY_AND_TRY);
    successData = AchievementLibrary::Load(ARCHIVE_TYPE::WIN);
}

void AchievementPanel::Start() {
    Signals::Get<ShowFailSignal>().AddListener(this, &AchievementPanel::OnShowFail);
    Signals::Get<ShowSuccessSignal>().AddListener(this, &AchievementPanel::OnShowSuccess);
}

void AchievementPanel::OnDestroy() {
    Signals::Get<ShowFailSignal>().RemoveListener(this, &AchievementPanel::OnShowFail);
    Signals::Get<ShowSuccessSignal>().RemoveListener(this, &AchievementPanel::OnShowSuccess);
}

void AchievementPanel::OnShowFail(const std::string&) { Count(*failData, &UserProfile::IncrementTotalFailCount); }

void AchievementPanel::OnShowSuccess(const std::string& caseId) {
    OpenSuccessPanel(caseId);
    Count(*successData, &UserProfile::IncrementTotalSuccessCount);
}

void AchievementPanel::Count(const AchievementData& data, void (*increment)()) {
    const float before = UserProfile::GetAchievementProgress(data.type);
    increment();
    const int32_t level = AchievementLevels::Current(data);
    const float progress =
        AchievementLevels::Progress(data, level, UserProfile::GetAchievementItemsCount(data.type));
    UserProfile::SetAchievementProgress(data.type, progress);
    // `before` was read ahead of the increment so that the crossing can be seen: 0.9 to 1 grants
    // the level, while 1 to 1 does nothing and leaves a claim already made alone.
    if (before < 1 && progress >= 1) {
        UserProfile::SetArchivement(data.type);
        UserProfile::SetAchivementClaim(data.type, false);  // the new level can be claimed
    }
}

void AchievementPanel::OpenSuccessPanel(const std::string& caseId) {
    if (successPanelObj) {
        // The panel gets its case and reward before it is activated, so code that runs on
        // activation already sees the new values.
        if (auto* panel = successPanelObj->GetComponent<SuccessPanel>()) {
            panel->SuccessCaseId = caseId;
            panel->CurrentReward = Config::GetSuccessReward(caseId);
        }
        successPanelObj->SetActive(true);
    }
    Analytics::GameAnalytics::Instance().LogCaseFinish(caseId, true, UserProfile::GetMoney());
}

void AchievementPanel::ShowUpAchievement(ARCHIVE_TYPE type) {
    if (showTemplates.empty() || !GetWorld()) return;
    // A negative type turns into a huge unsigned index, so the one bound check below also sends it
    // to the first template.
    const auto index = static_cast<std::size_t>(static_cast<int32_t>(type));
    const std::string& name = index < showTemplates.size() ? showTemplates[index] : showTemplates.front();
    const Template* show = TemplateLibrary::Load(name);  // logs what is wrong
    if (!show) return;
    SceneObject* row = show->Instantiate(*GetWorld(), gameObject());
    if (!row) return;
    row->transform.localPosition = START_POS;
    if (IsStoryEnding(type))
        StartRoutine(PresentEnding(row));
    else
        StartRoutine(Present(row));
}

// The row can be destroyed while the routine is suspended, so it is held as a Ref and tested again
// in each step and before the final Destroy. With 1 s to grow, 2 s to stay and 1 s to shrink, the
// popup lasts about 4 s.
Routine AchievementPanel::PresentEnding(Ref<SceneObject> row) {
    row->transform.localPosition = CENTRAL_POS;
    float t = 0;
    Grow(*row, 0);
    co_await MoveFor(ENDING_GROW_TIME, [&](float dt) {
        if (!row) return;
        t += dt;
        Grow(*row, t / ENDING_GROW_TIME);
    });
    co_await Wait(ENDING_STAY_TIME);
    t = 0;
    co_await MoveFor(ENDING_GROW_TIME, [&](float dt) {
        if (!row) return;
        t += dt;
        Grow(*row, 1 - t / ENDING_GROW_TIME);
    });
    if (row) Engine::Destroy(row.Get());
}

Routine AchievementPanel::Present(Ref<SceneObject> row) {
    float t = 0;
    Grow(*row, 0);
    co_await MoveFor(MOVE_TIME, [&](float dt) {
        if (!row) return;
        t += dt;
        Place(*row, START_POS, CENTRAL_POS, SmoothStep(0, 1, t / MOVE_TIME));
        Grow(*row, t / MOVE_TIME);
    });
    co_await Wait(STAY_TIME);
    t = 0;
    co_await MoveFor(MOVE_TIME, [&](float dt) {
        if (!row) return;
        t += dt;
        // The second leg goes on upwards from the centre: 1 s into its 2 s the eased factor is
        // 0.5, so the row is at y = 600 and its progress is back to 0.5.
        Place(*row, CENTRAL_POS, END_POS, SmoothStep(0, 1, t / MOVE_TIME));
        Grow(*row, 1 - t / MOVE_TIME);
    });
    if (row) Engine::Destroy(row.Get());
}

}  // namespace Vorlund::Brackwater
