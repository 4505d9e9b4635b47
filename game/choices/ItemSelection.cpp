/*
 * Runs one item card, from tap to leaving its case. DisplayBoard either opens the detail board for
 * a priced item not yet bought or heads for GoToNextCase, at once or when an interstitial closes
 * or fails to show. GoToNextCase records the pick, plays the last action, hides the board and
 * schedules NavigateNext, which hands over to the case. A long press is the other way to the
 * detail board, for purchased items. OnEnable opens the card for one leave, and OnDisable drops
 * the ad listeners and undoes the pulse.
 */
#include "game/choices/ItemSelection.h"

#include <fmt/format.h>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/DrawingsShown.h"
#include "engine/visual/Image.h"
#include "engine/visual/Text.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "framework/types/ItemKey.h"
#include "game/choices/IVorLastAction.h"
#include "game/choices/ItemOutcomes.h"
#include "game/choices/Selection.h"
#include "game/choices/ShakingButton.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"
#include "game/quizzes/QuizSection.h"
#include "services/ads/IronSourceAdManager.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::Brackwater {

namespace {
using Stick::Signals;

Ads::IronSourceAdManager& AdManager() { return Ads::IronSourceAdManager::Instance(); }

// The search starts at the object itself, so a component on the card wins over one further up. A
// null object gives nullptr.
template <typename T>
T* FindAbove(const Engine::SceneObject* object) {
    for (; object; object = object->Parent())
        if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}
}  // namespace

TOLLYBROOK_COMPONENT(ItemSelection);
// The card's picture comes from its item when the card wakes: drawn ahead at the picture's size.
TOLLYBROOK_DRAWINGS_SHOWN(ItemSelection, [](const Engine::DrawingsShown::Entry& card, std::vector<Engine::DrawingsShown::Picture>& shown) {
    // A card without a sprite of its own adds nothing here, just as Awake leaves its picture
    // alone.
    if (std::string sprite = card.Text("sprite"); !sprite.empty()) shown.push_back({std::move(sprite), card.Object("picture")});
});

void ItemSelection::Bind(Engine::Binder& b) {
    b.Field("itemIndex", itemIndex);
    b.Field("caseCom", caseCom);
    b.Field("selection", selection);
    b.Field("price", price);
    b.Field("itemName", itemName);
    b.Field("description", description);
    b.Field("delay", delay);
    b.Field("lastAction", lastAction);
    b.Field("frameImage", frameImage);
    b.Field("useSprite", useSprite);
    b.Field("isTrueWay", isTrueWay);
    b.Field("markObject", markObject);
    b.Field("stampObject", stampObject);
    b.Field("tickObject", tickObject);
    b.Field("lineIndex", lineIndex);
    b.Field("scaleSize", scaleSize);
    b.Field("scaleTime", scaleTime);
    b.Field("randomTimeInterval", randomTimeInterval);
    b.Field("picture", picture);
    b.Field("label", label);
    b.Field("sprite", sprite);
    b.Method("DisplayBoard", &ItemSelection::DisplayBoard);
    b.Method("GoToNextCase", &ItemSelection::GoToNextCase);
    b.Method("RunShaking", &ItemSelection::RunShaking);
    // The delayed leave reaches NavigateNext by this bound name, so the binding must stay even
    // though nothing calls the method directly.
    b.Method(NAVIGATE_NEXT, &ItemSelection::NavigateNext);
}

// Fills only what the template left empty. Either reference can still be null afterwards, which is
// why the other methods test both before use.
void ItemSelection::FindOwners() {
    if (!caseCom) caseCom = FindAbove<Case>(gameObject());
    if (!selection) selection = FindAbove<Selection>(gameObject());
}

void ItemSelection::Awake() {
    FindOwners();
    if (picture && !sprite.empty()) {
        picture->sprite = sprite;
        picture->color = {1, 1, 1, 1};  // the placeholder tint would colour the picture
    }
    if (label && !itemName.empty()) label->text = itemName;
    // For the whole life of the card: a chest of the slot machine may buy it while the board is hidden.
    Signals::Get<ItemPurchaseSignal>().AddListener(this, &ItemSelection::OnItemPurchase);
}

void ItemSelection::OnEnable() {
    // A zeroed price sends DisplayBoard down the free path, where the tap itself records the item
    // as purchased.
    if (Config::REMOVE_ITEM_PRICE) price = 0;
    // GoToNextCase sets the flag and only a new showing clears it here, so a card that has left
    // can be chosen again when its board returns.
    leaving = false;
    UpdateItemView();
    UpdateItemMarkView();
    RunShaking();
}

void ItemSelection::OnDisable() {
    StopListeningForInterstitial();
    pressed = false;
    // The pulse can be cut off at any size. Putting back the rest scale keeps the next RunShaking
    // from taking a swollen card as its rest size, and clearing the flag lets it start again.
    if (shaking) {
        shaking = false;
        transform().localScale = restScale;
    }
}

void ItemSelection::OnDestroy() { Signals::Get<ItemPurchaseSignal>().RemoveListener(this, &ItemSelection::OnItemPurchase); }

// --- Choosing --------------------------------------------------------------------------------

void ItemSelection::DisplayBoard() {
    if (selection && !selection->AcceptsItemTaps()) return;
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    if (caseCom) caseCom->Selected(true);
    // An unbought item with a price of 2 stops here and only shows its board; once purchased, the
    // same card falls through and leaves without asking again.
    if (!IsPurchased() && price > 0) {
        if (selection) {
            selection->ShowBoard(itemIndex, GetSprite(), price, itemName, description);
            selection->StopGuide();
        }
        return;
    }
    // A free item counts as purchased from its first tap, which also opens the long press board
    // for it.
    if (price <= 0 && caseCom) caseCom->SetItemPurchased(itemIndex);
    if (IsInterstitialDue()) {
        // A further tap while the listeners are still in place must not add them twice, since
        // StopListeningForInterstitial removes them once.
        if (!addedInterstitialHandle) {
            addedInterstitialHandle = true;
            AdManager().OnInterstitialAdClosedEvent.AddListener(this, &ItemSelection::OnInterstitialDone);
            AdManager().OnInterstitialAdShowFailedEvent.AddListener(this, &ItemSelection::OnInterstitialDone);
        }
        // A false result means going on right here. Otherwise the closed or show-failed event goes
        // on through OnInterstitialDone.
        if (!AdManager().ShowItemClickInterstitialAd()) GoToNextCase();
    } else {
        GoToNextCase();
    }
    if (selection) selection->StopGuide();
}

// Every free pick counts, whether or not an ad follows; a rate of 0 never makes one due.
bool ItemSelection::IsInterstitialDue() {
    const int32_t count = UserProfile::IncrementInterstitialCount();
    const int32_t rate = Config::InterstitialRate();
    // With a rate of 3, counts 3, 6 and 9 are due; if no ad is available at 3, the next chance is
    // 6. The zero test must come before the remainder, which would otherwise divide by zero.
    return rate != 0 && count % rate == 0 && AdManager().IsInterstitialAdAvailable();
}

void ItemSelection::OnInterstitialDone() { GoToNextCase(); }

void ItemSelection::StopListeningForInterstitial() {
    if (!addedInterstitialHandle) return;
    addedInterstitialHandle = false;
    AdManager().OnInterstitialAdClosedEvent.RemoveListener(this, &ItemSelection::OnInterstitialDone);
    AdManager().OnInterstitialAdShowFailedEvent.RemoveListener(this, &ItemSelection::OnInterstitialDone);
}

void ItemSelection::GoToNextCase() {
    // An ad event can arrive after the leave has already begun, and a second pass would log the
    // pick and schedule the navigation again. The quiz branch below returns before the flag is
    // set, so it does not use up the leave.
    if (leaving) return;
    // The quiz decides what follows; its section's callbacks lead on from the case.
    if (auto* section = GetComponent<QuizSection>(); section && section->quizUsed) {
        section->OpenQuizPopup();
        return;
    }
    // Set before the last action runs, so that a call coming back in from it ends at the check
    // above.
    leaving = true;
    // Before the last action: its scene may fail at once.
    if (caseCom) ItemOutcomes::Picked(caseCom->GetCaseId(), itemIndex);
    if (lastAction) {
        // Only the first component that implements the interface runs; any further ones on the
        // same object are ignored.
        for (const auto& component : lastAction->Components())
            if (auto* action = dynamic_cast<IVorLastAction*>(component.get())) {
                action->ExecuteAction(itemIndex);
                break;
            }
    }
    // For a card under this board, hiding it also runs OnDisable, which removes the ad listeners.
    // The rest of this method must therefore not rely on the card being active.
    if (selection) selection->gameObject()->SetActive(false);
    UserProfile::AddPlayedCaseCount();
    Analytics::GameAnalytics::Instance().LogItemClick(fmt::format("{0}:{1}", description, itemIndex));
    // A line index of 0 or less leaves the profile's current line as it is.
    if (lineIndex > 0) UserProfile::DynamicLineIndex = lineIndex;
    // A scheduled call, not a routine: it keeps firing while the board, or the case window
    // behind a transition popup, is hidden.
    Invoke(NAVIGATE_NEXT, delay);
}

void ItemSelection::NavigateNext() {
    if (caseCom) caseCom->NavigateNext(itemIndex);
}

// --- Long press: the detail board as information ---------------------------------------------

void ItemSelection::OnPointerDown(const Engine::PointerEvent&) {
    if (selection && !selection->AcceptsItemTaps()) return;
    pressed = true;
    StartRoutine(LongPress());
}

void ItemSelection::OnPointerUp(const Engine::PointerEvent&) { pressed = false; }

// Releasing does not stop the routine; it only clears the flag read after the wait. A release
// after 0.2 seconds thus ends quietly at 0.3.
Engine::Routine ItemSelection::LongPress() {
    co_await Engine::Wait(LONG_PRESS_TIME);
    if (!pressed || !selection) co_return;
    // Comes before the purchase test, so holding an unbought card ends the guide too, although no
    // board opens.
    selection->StopGuide();
    if (!IsPurchased()) co_return;
    if (caseCom) caseCom->Selected(true);
    selection->ShowBoard(itemIndex, GetSprite(), price, itemName, description);
}

// --- View ------------------------------------------------------------------------------------

bool ItemSelection::IsPurchased() const { return caseCom && caseCom->IsItemPurchased(itemIndex); }

// Prefers what the card really displays: its picture, then an image on the card itself, and the
// plain field last. The result refers to a string inside one of these components, so it must not
// be kept beyond their life.
const std::string& ItemSelection::GetSprite() const {
    if (picture) return picture->sprite;
    if (const auto* own = GetComponent<Engine::Image>()) return own->sprite;
    return sprite;
}

// The guard keeps restScale from being read in the middle of a pulse. If the routine does not
// start, the result is 0 and the flag stays false, so a later call can try again.
void ItemSelection::RunShaking() {
    if (shaking) return;
    restScale = transform().localScale;
    shaking = StartRoutine(ShakingButton::Pulse(gameObject(), scaleSize, scaleTime, randomTimeInterval)) != 0;
}

void ItemSelection::UpdateItemView() { SetLockVisibility(IsPurchased()); }

// Works one way: false changes nothing, so a frame that has switched to its used sprite keeps it.
void ItemSelection::SetLockVisibility(bool purchased) {
    if (purchased && frameImage && !useSprite.empty()) frameImage->sprite = useSprite;
}

// The signal reaches the listening cards whatever item was bought, so each compares the key with
// its own case and index.
void ItemSelection::OnItemPurchase(const std::string& itemKey) {
    if (caseCom && itemKey == MakeItemKey(caseCom->GetCaseId(), itemIndex)) UpdateItemView();
}

// Also returns false when the card has no case. The refreshed mark shows only on a card with
// isTrueWay set, though the profile is marked either way.
bool ItemSelection::UpdateItemMark() {
    if (!caseCom || UserProfile::IsItemMarked(caseCom->GetCaseId(), itemIndex)) return false;
    UserProfile::MarkRightItem(caseCom->GetCaseId(), itemIndex);
    UpdateItemMarkView();
    return true;
}

void ItemSelection::UpdateItemMarkView() {
    if (markObject)
        markObject->SetActive(isTrueWay && caseCom && UserProfile::IsItemMarked(caseCom->GetCaseId(), itemIndex));
    // A card that failed shows the stamp even if it also led on once: the fail is the news.
    const bool stamps = caseCom && ItemOutcomes::IsStampsOn();
    // The stamps flag already includes the test for a case, so it must stay first in both
    // conditions to guard the calls through caseCom.
    const bool failed = stamps && ItemOutcomes::HasFailed(caseCom->GetCaseId(), itemIndex);
    if (stampObject) stampObject->SetActive(failed);
    // A stored value of 1 gives the tick, 2 the stamp, and 3, for both outcomes, the stamp alone.
    // With stamps switched off both are hidden.
    if (tickObject) tickObject->SetActive(stamps && !failed && ItemOutcomes::HasLedOn(caseCom->GetCaseId(), itemIndex));
}

}  // namespace Vorlund::Brackwater
