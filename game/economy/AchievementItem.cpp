/*
 * Draws one achievement from its content and the stored profile, and pays its reward on a tap.
 * Awake copies the content, Start catches up the level and draws, and RefreshView redraws from the
 * profile. A tap on a finished, unclaimed row sends coins flying and starts a short wait, after
 * which FinishClaim stores the money and the claim; other accepted taps open the hint window.
 * isClaiming marks the wait and blocks further taps during it.
 */
#include "game/economy/AchievementItem.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/visual/Graphic.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/economy/AchievementBar.h"
#include "game/economy/AchievementLevels.h"
#include "game/economy/AchievementLibrary.h"
#include "game/economy/AchievementReward.h"
#include "game/economy/Archivement.h"
#include "game/profile/UserProfile.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::Brackwater {

using namespace Engine;
using Stick::Signals;

TOLLYBROOK_COMPONENT(AchievementItem);

namespace {
void SetAlpha(IColorable* target, float alpha) {
    Color color = target->GetColor();
    color.a = alpha;
    target->SetColor(color);
}
}  // namespace

void AchievementItem::Bind(Binder& b) {
    b.Field("title", title);
    b.Field("desc", desc);
    b.Field("background", background);
    b.Field("logoImage", logoImage);
    b.Field("titleObj", titleObj);
    b.Field("rewardObj", rewardObj);
    b.Field("rewardAmount", rewardAmount);
    b.Field("bar", bar);
    // "type" names the component in a template, so the achievement goes by another key.
    b.Field("achievement", type);
    b.Field("forPresent", forPresent);
    b.Method("HandleTap", &AchievementItem::HandleTap);
}

void AchievementItem::Awake() {
    // The library's object is cached and shared, so the row needs its own copy before a level
    // overwrites the description, reward and count.
    data = std::make_shared<AchievementData>(*AchievementLibrary::Load(type));
    if (data->hasLevel) AchievementLevels::Load(*data, AchievementLevels::Current(*data));
    ShowTexts();
    // The popup only passes by: it must not catch the taps meant for what lies under it.
    if (forPresent)
        for (Graphic* graphic : Owner().GetComponentsInChildren<Graphic>(true)) graphic->raycastTarget = false;
}

void AchievementItem::Start() {
    // Comes before the first draw, because RefreshView shows whichever level is stored.
    if (data->hasLevel && !forPresent) RefreshLevelInfo();
    RefreshView();
}

void AchievementItem::OnDisable() {
    // The payout must not be lost when the window closes during the claim's short wait.
    if (isClaiming) FinishClaim();
}

float AchievementItem::Progress() const {
    return UserProfile::IsArchivementGot(type) ? 1.0f : UserProfile::GetAchievementProgress(type);
}

void AchievementItem::ShowTexts() {
    if (title) title->text = data->title;
    if (desc) desc->text = data->description;
    if (titleObj) titleObj->SetActive(!data->title.empty());
    // An empty logo name keeps the sprite the image already has.
    if (logoImage && !data->logo.empty()) logoImage->sprite = data->logo;
}

void AchievementItem::RefreshView() {
    if (!data) return;  // not woken yet: it draws itself when it starts
    // The stored level may have moved since the last draw, so it is loaded before the texts and
    // the reward are taken from data.
    if (data->hasLevel) AchievementLevels::Load(*data, AchievementLevels::Current(*data));
    ShowTexts();
    rewardAmount = data->reward;
    AchievementReward* label = rewardObj ? rewardObj->GetComponentInChildren<AchievementReward>(true) : nullptr;
    if (label) label->Show(rewardAmount);
    // The popup shows an earned achievement, so it leaves out the bar and lights the logo without
    // asking the profile.
    if (forPresent) {
        if (bar) bar->Hide();
        if (logoImage) logoImage->color = GOT_LOGO;
        return;
    }
    const float progress = Progress();
    const bool claimed = UserProfile::IsAchiementClaim(type);
    if (bar) {
        bar->Show(progress, claimed, data->reward);
        if (Text* detail = bar->detailInfo.Get()) {
            // A levelled row shows its counter against the level's count, such as 7/20, until
            // progress reaches 1. LUCKY_NUMBER matches neither branch, so its detail stays as it
            // was.
            if (data->hasLevel) {
                detail->Owner().SetActive(progress < 1);
                detail->text = std::to_string(UserProfile::GetAchievementItemsCount(type)) + "/" +
                               std::to_string(data->count);
            } else if (type != ARCHIVE_TYPE::LUCKY_NUMBER) {
                detail->Owner().SetActive(false);
            }
        }
    }
    if (rewardObj) rewardObj->SetActive(!(progress >= 1 && claimed));
    if (logoImage) logoImage->color = progress >= 1 ? GOT_LOGO : NOT_GOT_LOGO;
}

void AchievementItem::RefreshLevelInfo() {
    if (!data || data->levels.empty()) return;
    const int32_t counter = UserProfile::GetAchievementItemsCount(type);
    const int32_t stored = UserProfile::GetAchievementLevel(type);
    // Falls below stored when the profile is ahead of the content: stored 5 with three levels
    // gives 2, and the check below then stops, as no further level exists.
    const int32_t current = AchievementLevels::Current(*data);
    // Only a paid level is passed: levels below the stored one, and the stored one once claimed.
    // Passing a finished level that was never claimed would lose its reward.
    const auto& level = data->levels[static_cast<std::size_t>(current)];
    if (current < stored || !UserProfile::IsAchiementClaim(type) || counter < level.count) return;
    AchievementLevels::Advance(*data);
}

void AchievementItem::HandleTap() {
    if (!data || forPresent) return;
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    // Tested after the click sound, so a tap during a payout or with the hints open is heard but
    // starts nothing.
    if (isClaiming || Archivement::isHintOpen) return;
    const float progress = Progress();
    const bool claimed = UserProfile::IsAchiementClaim(type);
    Log::Info("{0}Handle tap 1: progress = {1},", ToString(type), progress);
    Log::Info("claim={0}", claimed);
    if (progress >= 1 && !claimed) {
        isClaiming = true;
        // Fixed at the tap, so FinishClaim pays this amount even if a refresh reloads data during
        // the wait.
        claimingReward = data->reward;
        Signals::Get<MoneyFlyingEvent>().Dispatch(
            std::make_shared<const MoneyFlyingInfo>(transform().Position(), CLAIM_COINS, MOVING_STYLE::STRAIGHT));
        if (bar) bar->Hide();
        StartRoutine(ClaimAfterDelay());
        return;
    }
    // Set before the dispatch, so whoever opens the window can already read which achievement was
    // tapped. The event carries a copy of data, which later level changes in this row do not
    // touch.
    Archivement::ActiveAchievementItem = type;
    Signals::Get<OpenHintWindow>().Dispatch(std::make_shared<const AchievementData>(*data));
}

Routine AchievementItem::ClaimAfterDelay() {
    co_await Wait(CLAIM_DELAY);
    FinishClaim();
}

// Reached after the wait, or early from OnDisable.
void AchievementItem::FinishClaim() {
    const int32_t reward = claimingReward;
    UserProfile::AddMoney(reward);
    // Must come before UpdateLevel: Advance clears the claim again when the next level is already
    // complete, and storing it afterwards would mark that level as paid and lose its reward.
    UserProfile::SetAchivementClaim(type, true);
    if (data->hasLevel) UpdateLevel();
    isClaiming = false;
    Analytics::GameAnalytics::Instance().LogEconomy(Analytics::MONEY_DIRECTION::EARN,
                                                    Analytics::MONEY_TYPE::EARN_ACHIEVEMENT, reward);
    if (IsActiveAndEnabled()) RefreshView();
}

void AchievementItem::UpdateLevel() {
    // On the last level Advance returns false, and the row stays finished and claimed.
    if (!AchievementLevels::Advance(*data)) return;
    Log::Info("After updating level:cur level = {0} - progress = {1} ", UserProfile::GetAchievementLevel(type),
              UserProfile::GetAchievementProgress(type));
    RefreshView();
}

// Values outside 0 to 1 are ignored, so the row keeps its last look. The scale is applied even if
// a graphic is missing, while the fade needs background, title and desc together.
void AchievementItem::UpdateProgress(float p) {
    if (p < 0 || p > 1) return;
    transform().localScale = {p, p, p};
    if (!background || !title || !desc) return;
    SetAlpha(background.Get(), p);
    SetAlpha(title.Get(), p);
    SetAlpha(desc.Get(), p);
}

}  // namespace Vorlund::Brackwater
