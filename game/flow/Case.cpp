/*
 * Runs one case screen, from its entry in the player's profile to the exits that lead away from
 * it. Awake unlocks the case, starts the clock and may subscribe to ad logging; OnDestroy reports
 * the time shown and undoes the subscription. Most exits change no screen themselves: they pack
 * the case id and any extra data into a signal and leave the rest to its listeners. Progress and
 * money live in UserProfile, so they are not tied to this component's lifetime.
 */
#include "game/flow/Case.h"

#include <algorithm>
#include <memory>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "framework/types/CaseData.h"
#include "framework/types/SlotProperty.h"
#include "game/choices/ItemOutcomes.h"
#include "game/flow/Config.h"
#include "game/profile/FoundOutcomes.h"
#include "game/profile/UserProfile.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::Brackwater {

namespace {

using Stick::Signals;

Analytics::GameAnalytics& Analytic() { return Analytics::GameAnalytics::Instance(); }

// A field of the fail-info text must not hold the separator, or the controller would read
// the caption as the reward. A stray one becomes a space, so the panel still shows.
std::string FailInfoField(std::string_view value, std::string_view what) {
    std::string field(value);
    if (field.find(Config::DEVIDER) == std::string::npos) return field;
    Engine::Log::Warning("fail {} '{}' holds '{}'; it is shown with a space instead", what, value, Config::DEVIDER);
    std::replace(field.begin(), field.end(), Config::DEVIDER, ' ');
    return field;
}

}  // namespace

TOLLYBROOK_COMPONENT(Case);

void Case::Bind(Engine::Binder& b) {
    b.Field("caseId", caseId);
    b.Field("description", description);
    b.Field("Variant", Variant);
    b.Field("isStartCase", isStartCase);
    b.Field("isNormalCase", isNormalCase);
    b.Field("hasLogAd", hasLogAd);
    b.Field("isSlot", isSlot);
    b.Field("isMapCase", isMapCase);
    b.Method("AutoNext", &Case::AutoNext);
    b.Method("Comeback", &Case::Comeback);
    b.Method("ShowSuccessPanel", &Case::ShowSuccessPanel);
    b.Method("ResetData", &Case::ResetData);
}

// --- Lifecycle -------------------------------------------------------------------------------

void Case::Awake() {
    HideSelection();
    startTime = LocalDateTime::Now();
    selected = false;
    // Unlock stands first because it must run for every case; with isStartCase in front,
    // short-circuiting would skip it for the others. The count goes up only when Unlock returns
    // true for a start case.
    if (UserProfile::Unlock(caseId) && isStartCase) UserProfile::AddDiscoverCaseCount();
    if (isNormalCase) Analytic().SetUPCurrentCase(std::to_string(description));
    if (hasLogAd) {
        Signals::Get<LogAdPlace>().AddListener(this, &Case::LogAdPlaceOfCase);
        // Remembers that the listener was really added, so OnDestroy removes it on that basis and
        // not on hasLogAd, a bound field.
        listensForAdPlace = true;
    }
    UserProfile::CheckInPassedCase(description);
    if (isMapCase) UserProfile::DynamicLineIndex = 0;
}

void Case::Start() {
    const float scale = Config::LOCAL_SCALE;
    transform().localScale = {scale, scale, scale};
}

void Case::OnDestroy() {
    // startTime is set in Awake, so a component destroyed before waking logs no time.
    if (startTime) {
        const auto shown = static_cast<int32_t>(LocalDateTime::Now() - *startTime);
        Analytic().LogTime(isSlot ? Analytics::TIME_TYPE::SLOT : Analytics::TIME_TYPE::CASE, shown);
    }
    if (listensForAdPlace) Signals::Get<LogAdPlace>().RemoveListener(this, &Case::LogAdPlaceOfCase);
    listensForAdPlace = false;
}

void Case::OnPropertiesSet() {
    // The listeners hear of the new properties even when properties is null; only the analytics
    // call below needs them.
    for (Stick::IVorWindow* listener : vorList) listener->OnPropertiesSet();
    if (properties) Analytic().LogHowCaseStart(description, properties->startType, UserProfile::GetMoney());
}

void Case::HideSelection() {
    Engine::SceneObject* selection = Owner().Find(SELECTION_CHILD);
    // Only a direct child counts as this case's selection. A match found elsewhere stays visible,
    // and no signal is sent for it.
    if (!selection || selection->Parent() != &Owner()) return;
    selection->SetActive(false);
    Signals::Get<UpdateSelectionCase>().Dispatch(caseId);
}

void Case::LogAdPlaceOfCase(Analytics::AD_PLACE place) { Analytic().LogAdPlace(place, description); }

// --- Exits -----------------------------------------------------------------------------------

void Case::NavigateNext(int32_t item) {
    // The outcome is recorded before the signal goes out, since a listener may begin replacing
    // this case during the dispatch.
    ItemOutcomes::WentOn(caseId, true);
    auto request = std::make_shared<Stick::CaseData>(caseId, item, Stick::CASE_TYPE::NONE);
    // The variant travels with the request, so whoever handles the switch can tell which variant
    // of this case the player left.
    request->Properties->VariantId = Variant;
    Signals::Get<SwitchCaseSignal>().Dispatch(std::move(request));
}

void Case::AutoNext() { NavigateNext(0); }

void Case::Comeback() {
    // Unlike NavigateNext, this names the slot case as the id, with item 0, and records no
    // outcome.
    Signals::Get<SwitchCaseSignal>().Dispatch(
        std::make_shared<Stick::CaseData>(Config::SLOT_CASE, 0, Stick::CASE_TYPE::SLOT_BACKWORD));
}

void Case::ShowFailPanel(std::string_view failCode, std::string_view caption, int32_t rewardMoney) {
    // The flag lets one fail panel through per component: a second failure, such as a repeated
    // tap, returns here without a dispatch.
    if (isShowFail) return;
    isShowFail = true;
    Signals::Get<ShowFailSignal>().Dispatch(FailInfo(caseId, failCode, caption, rewardMoney));
}

void Case::ShowFailPanelForActionQuiz(std::string_view failCode, std::string_view caption) {
    // The fixed heart reward travels in the same last field as a money reward.
    ShowFailPanel(failCode, caption, Config::ACTION_QUIZ_REWARD_HEARTS);
}

void Case::ShowSuccessPanel() {
    // Both records are made before the success signal, so its listeners already see this ending as
    // found.
    ItemOutcomes::Succeeded();
    FoundOutcomes::MarkEndingFound(caseId);
    Signals::Get<ShowSuccessSignal>().Dispatch(caseId);
}

// The qualified name is needed because inside the class OpenSlotCase means these member functions,
// which hide the signal type of the same name.
void Case::OpenSlotCase(int32_t item) { Signals::Get<Brackwater::OpenSlotCase>().Dispatch(MakeItemKey(caseId, item)); }

void Case::OpenSlotCase(const std::vector<ChestData>& chests) {
    auto slot = std::make_shared<SlotProperty>();
    // The source case id goes along with the chests, so the receiver knows which case they belong
    // to.
    slot->SourceCaseId = caseId;
    slot->ChestList = chests;
    Signals::Get<OpenSlotCaseWithProperty>().Dispatch(std::move(slot));
}

// Opens the popup directly, passing neither a source case nor chests.
void Case::OpenSlotCase() { Stick::Navigator::OpenPopup(Config::SLOT_CASE); }

// Joins four fields with three separators, in the order id, code, caption, reward. If the
// separator were '|', case "12", code "a", caption "Too late" and reward 50 would give "12|a|Too
// late|50". The text fields are cleaned first, so a reader can split on the separator and find
// each field in its place.
std::string Case::FailInfo(std::string_view caseId, std::string_view failCode, std::string_view caption,
                           int32_t rewardMoney) {
    const std::string separator(1, Config::DEVIDER);
    return FailInfoField(caseId, "case id") + separator + FailInfoField(failCode, "code") + separator +
           FailInfoField(caption, "caption") + separator + std::to_string(rewardMoney);
}

// --- Profile ---------------------------------------------------------------------------------

bool Case::IsItemPurchased(int32_t item) const { return UserProfile::IsPurchase(caseId, item); }

// Const holds because the purchase is stored in the profile and not in this component.
void Case::SetItemPurchased(int32_t item) const { UserProfile::Purchase(caseId, item); }

void Case::ResetData() { UserProfile::ResetMoney(); }

}  // namespace Vorlund::Brackwater
