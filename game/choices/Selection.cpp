#include "game/choices/Selection.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/visual/Graphic.h"
#include "engine/visual/Image.h"
#include "engine/visual/Text.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "framework/types/ItemKey.h"
#include "game/choices/ItemOutcomes.h"
#include "game/choices/ItemSelection.h"
#include "game/economy/HintTextCom.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"
#include "game/profile/PlayOptions.h"
#include "game/profile/UserProfile.h"
#include "services/ads/IronSourceAdManager.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::Brackwater {

namespace {
using Stick::Signals;

Ads::IronSourceAdManager& AdManager() { return Ads::IronSourceAdManager::Instance(); }
Analytics::GameAnalytics& Analytic() { return Analytics::GameAnalytics::Instance(); }
void ClickSound() { Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK); }

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

const std::string NO_CASE;
}  // namespace

TOLLYBROOK_COMPONENT(Selection);

void Selection::Bind(Engine::Binder& b) {
    b.Field("itemGroup", itemGroup);
    b.Field("displayBoard", displayBoard);
    b.Field("itemSelections", itemSelections);
    b.Field("itemPic", itemPic);
    b.Field("itemName", itemName);
    b.Field("itemPrice", itemPrice);
    b.Field("itemDescription", itemDescription);
    b.Field("caseCom", caseCom);
    b.Field("lockInfo", lockInfo);
    b.Field("frameImage", frameImage);
    b.Field("unlockImage", unlockImage);
    b.Field("useSprite", useSprite);
    b.Field("unUseSprite", unUseSprite);
    b.Field("selectSprite", selectSprite);
    b.Field("unlockSprite", unlockSprite);
    b.Field("mapObject", mapObject);
    b.Field("disableMapObject", disableMapObject);
    b.Field("hintObject", hintObject);
    b.Field("guideToSelectObject", guideToSelectObject);
    b.Field("handObject", handObject);
    b.Field("hintVideoButton", hintVideoButton);
    b.Field("waitLongToTap", waitLongToTap);
    b.Field("arrangeItems", arrangeItems);
    b.Method("Unlock", &Selection::Unlock);
    b.Method("CloseBoardClick", &Selection::CloseBoardClick);
    b.Method("OpenSlotCase", &Selection::OpenSlotCase);
    b.Method("WatchVideo", &Selection::WatchVideo);
    b.Method("WatchItemHintVideo", &Selection::WatchItemHintVideo);
    b.Method("OpenArchivement", &Selection::OpenArchivement);
    b.Method("OpenMap", &Selection::OpenMap);
    b.Method("GoHome", &Selection::GoHome);
    b.Method("DisableSelectionGuide", &Selection::DisableSelectionGuide);
    b.Method("CheckAchievement", &Selection::CheckAchievement);
}

const std::string& Selection::CaseId() const { return caseCom ? caseCom->GetCaseId() : NO_CASE; }

// --- Lifecycle -------------------------------------------------------------------------------

// Before the cards wake, so that they pulse around the place and size the layout gives them.
void Selection::Awake() {
    if (!caseCom) {
        for (Engine::SceneObject* o = gameObject()->Parent(); o && !caseCom; o = o->Parent())
            caseCom = o->GetComponent<Case>();
    }
    if (!itemGroup) itemGroup = gameObject()->Find(ITEM_GROUP);
    GatherItems();
    if (arrangeItems) ArrangeItems();
}

void Selection::GatherItems() {
    if (!itemSelections.empty() || !itemGroup) return;
    for (ItemSelection* item : itemGroup->GetComponentsInChildren<ItemSelection>(true)) itemSelections.emplace_back(item);
    std::stable_sort(itemSelections.begin(), itemSelections.end(),
                     [](const auto& a, const auto& b) { return a->itemIndex < b->itemIndex; });
}

// Rows of two cards, the last row centred when it holds one; the group is centred on its place.
void Selection::ArrangeItems() {
    const auto count = static_cast<int>(itemSelections.size());
    if (count == 0) return;
    const ItemSelection& first = *itemSelections.front();
    const auto* graphic = first.GetComponent<Engine::Graphic>();
    const Engine::Vector2 card = graphic ? graphic->size : Engine::Vector2{280, 280};
    const float stepX = card.x + ITEM_GAP, stepY = card.y + ITEM_GAP;
    const int rows = (count + 1) / 2;
    for (int i = 0; i < count; ++i) {
        if (!itemSelections[i]) continue;
        const int row = i / 2;
        const bool alone = row == rows - 1 && count % 2 == 1;
        const float x = alone ? 0.0f : (i % 2 == 0 ? -0.5f : 0.5f) * stepX;
        const float y = ((rows - 1) * 0.5f - static_cast<float>(row)) * stepY;
        itemSelections[i]->transform().localPosition = {x, y, 0};
    }
}

void Selection::Start() {
    Signals::Get<ItemPurchaseSignal>().AddListener(this, &Selection::OnItemPurchase);
    Signals::Get<CloseSlotForTutorial>().AddListener(this, &Selection::OnCloseSlotForTutorial);
    Signals::Get<OpenSlotCaseFromSelection>().AddListener(this, &Selection::OnOpenSlotCaseFromSelection);
    listening = true;
    RefreshMapButton();
    SetActive(itemGroup, true);
    SetActive(displayBoard, false);
    SetGuideVisible(false, 0);
    guideRoutine = StartRoutine(Guide());
}

void Selection::OnEnable() {
    HideHand();
    ItemOutcomes::WentOn(CaseId(), false);
    shownAt = Engine::Time::Now();
    guarded = PlayOptions::IsInputGuardOn();
    if (guarded) StartRoutine(GuardFadeIn());
    Signals::Get<BoardShownSignal>().Dispatch(CaseId());
    Analytic().LogSelection();
    AdManager().OnRightItemHintReward.AddListener(this, &Selection::OnRightItemHintReward);
    RefreshMarks();
}

void Selection::OnDisable() {
    EndGuardFade();
    AdManager().OnRightItemHintReward.RemoveListener(this, &Selection::OnRightItemHintReward);
    HideHand();
}

void Selection::OnDestroy() {
    if (!listening) return;
    Signals::Get<ItemPurchaseSignal>().RemoveListener(this, &Selection::OnItemPurchase);
    Signals::Get<CloseSlotForTutorial>().RemoveListener(this, &Selection::OnCloseSlotForTutorial);
    Signals::Get<OpenSlotCaseFromSelection>().RemoveListener(this, &Selection::OnOpenSlotCaseFromSelection);
}

// --- Guide text ------------------------------------------------------------------------------

Engine::Routine Selection::Guide() {
    co_await Engine::Wait(static_cast<float>(Config::WAIT_TO_SHOW_SELECTION_GUIDE));
    for (int pass = 0; pass < GUIDE_PASSES; ++pass) {
        if (!waitLongToTap) {
            co_await Engine::Wait(GUIDE_PAUSE_TIME);
            continue;
        }
        SetGuideVisible(true, 0);
        co_await FadeGuide(0, 1);
        co_await Engine::Wait(GUIDE_HOLD_TIME);
        co_await FadeGuide(1, 0);
        SetGuideVisible(false, 0);
        co_await Engine::Wait(GUIDE_PAUSE_TIME);
    }
}

Engine::Routine Selection::FadeGuide(float from, float to) {
    float elapsed = 0;
    co_await Engine::MoveFor(GUIDE_FADE_TIME, [this, &elapsed, from, to](float dt) {
        elapsed += dt;
        const float k = std::min(elapsed / GUIDE_FADE_TIME, 1.0f);
        SetGuideVisible(true, from + (to - from) * k);
    });
}

void Selection::SetGuideVisible(bool visible, float alpha) {
    if (!guideToSelectObject) return;
    guideToSelectObject->SetActive(visible);
    if (auto* text = guideToSelectObject->GetComponent<Engine::Text>()) text->color.a = alpha;
}

void Selection::StopGuide() {
    waitLongToTap = false;
    if (guideRoutine != 0) StopRoutine(guideRoutine);
    guideRoutine = 0;
    SetGuideVisible(false, 0);
}

void Selection::DisableSelectionGuide() { waitLongToTap = false; }

// --- Input guard -----------------------------------------------------------------------------

bool Selection::AcceptsItemTaps() const {
    return !guarded || Engine::Time::Now() - shownAt >= PlayOptions::INPUT_GUARD_TIME;
}

// The cards come up from faint over the guard's time: what cannot be picked yet looks so.
Engine::Routine Selection::GuardFadeIn() {
    EndGuardFade();
    for (const auto& item : itemSelections)
        if (item)
            for (Engine::Graphic* graphic : item->gameObject()->GetComponentsInChildren<Engine::Graphic>(true))
                guardFade.push_back({graphic, graphic->color.a});
    float elapsed = 0;
    auto fade = [this, &elapsed](float dt) {
        elapsed += dt;
        const float k = std::min(elapsed / PlayOptions::INPUT_GUARD_TIME, 1.0f);
        for (const FadedGraphic& faded : guardFade)
            faded.graphic->color.a = faded.alpha * (GUARD_START_ALPHA + (1 - GUARD_START_ALPHA) * k);
    };
    fade(0);
    co_await Engine::MoveFor(PlayOptions::INPUT_GUARD_TIME, fade);
    EndGuardFade();
}

void Selection::EndGuardFade() {
    for (const FadedGraphic& faded : guardFade) faded.graphic->color.a = faded.alpha;
    guardFade.clear();
}

// --- Detail board ----------------------------------------------------------------------------

void Selection::ShowBoard(int32_t itemId, const std::string& sprite, int32_t price, const std::string& name,
                          const std::string& description) {
    curItemId = itemId;
    curItemPrice = price;
    SetActive(itemGroup, false);
    SetActive(displayBoard, true);
    if (itemPic) {
        itemPic->sprite = sprite;
        itemPic->SetNativeSize();
    }
    if (itemPrice) itemPrice->text = std::to_string(price);
    if (itemName) itemName->text = name;
    if (itemDescription) itemDescription->text = description;
    SetLockVisibility(caseCom && caseCom->IsItemPurchased(itemId));
}

void Selection::CloseBoardClick() {
    ClickSound();
    SetActive(itemGroup, true);
    SetActive(displayBoard, false);
}

void Selection::SetLockVisibility(bool purchased) {
    SetActive(lockInfo, !purchased);
    const std::string& frame = purchased ? useSprite : unUseSprite;
    if (frameImage && !frame.empty()) frameImage->sprite = frame;
    const std::string& unlock = purchased ? selectSprite : unlockSprite;
    if (unlockImage && !unlock.empty()) unlockImage->sprite = unlock;
}

void Selection::Unlock() {
    ClickSound();
    const bool owned = caseCom && caseCom->IsItemPurchased(curItemId);
    const int32_t price = owned ? 0 : curItemPrice;
    const int32_t money = UserProfile::GetMoney();
    if (money >= price) {
        if (price > 0) {
            UserProfile::SetMoney(money - price, true);
            Analytic().LogEconomy(Analytics::MONEY_DIRECTION::SPEND, Analytics::MONEY_TYPE::SPEND_ITEM, price);
            UserProfile::AddBoughtItemMoney(price);
        }
        if (caseCom) caseCom->SetItemPurchased(curItemId);
        SetLockVisibility(true);
        if (curItemId >= 1 && curItemId <= static_cast<int32_t>(itemSelections.size()))
            if (const auto& item = itemSelections[static_cast<std::size_t>(curItemId - 1)]) item->GoToNextCase();
        return;
    }
    auto* bubble = hintObject ? hintObject->GetComponent<HintTextCom>() : nullptr;
    if (!bubble) return;
    if (UserProfile::GetSpin() <= 0) {
        bubble->ShowText(Config::OUT_SLECTION_ALL);
    } else {
        bubble->ShowText(Config::OUT_SELECTION_MONEY_ONLY);
        ShowHand();
    }
}

void Selection::ShowHand() {
    if (!handObject || handTween.IsActive()) return;
    if (!handPlaced) {
        handPlaced = true;
        handRest = handObject->transform.localPosition;
    }
    handObject->transform.localPosition = handRest;
    handObject->SetActive(true);
    handTween = Engine::Tween::LocalMoveY(handObject, handRest.y - HAND_DROP, HAND_TIME)
                    .SetLoops(-1, Engine::LoopType::Yoyo);
}

void Selection::HideHand() {
    handTween.Kill();
    if (!handObject) return;
    if (handPlaced) handObject->transform.localPosition = handRest;
    handObject->SetActive(false);
}

// --- Meta-game buttons -----------------------------------------------------------------------

// Listed at the tap: a tap can come in the board's first frame, before its Start.
void Selection::OpenSlotCase() {
    ClickSound();
    chestList.clear();
    for (const auto& item : itemSelections) {
        if (!item) continue;
        ChestData chest(CaseId(), item->GetItemId());
        chest.ItemSprite = item->GetSprite();
        chestList.push_back(std::move(chest));
    }
    if (caseCom) caseCom->OpenSlotCase(chestList);
}

void Selection::WatchVideo() {
    ClickSound();
    if (AdManager().ShowRewardedAdForMoney())
        Signals::Get<LogAdPlace>().Dispatch(Analytics::AD_PLACE::MONEY_SELECTION);
}

void Selection::WatchItemHintVideo() {
    if (AdManager().ShowRewardedAdForRightItem()) Signals::Get<LogAdPlace>().Dispatch(Analytics::AD_PLACE::RIGHT_ITEM);
}

void Selection::OpenArchivement() {
    ClickSound();
    Stick::Navigator::OpenPopup(Config::ARCHIVEMENT_CASE);
}

void Selection::OpenMap() {
    SetGuideVisible(false, 0);
    ClickSound();
    Signals::Get<Brackwater::OpenMap>().Dispatch(CaseId());
    Analytic().LogMapOpen(Analytics::PANEL_SOURCE::SELECTION);
}

void Selection::GoHome() {
    ClickSound();
    Signals::Get<HomeSignal>().Dispatch();
}

// --- Purchases, marks, map button ------------------------------------------------------------

bool Selection::IsEveryItemPurchased() const {
    return std::all_of(itemSelections.begin(), itemSelections.end(),
                       [](const auto& item) { return !item || item->IsPurchased(); });
}

bool Selection::IsEveryTrueWayMarked() const {
    return std::all_of(itemSelections.begin(), itemSelections.end(), [this](const auto& item) {
        return !item || !item->IsTrueWay() || UserProfile::IsItemMarked(CaseId(), item->GetItemId());
    });
}

void Selection::RefreshMapButton() {
    const bool everyItem = IsEveryItemPurchased();
    const bool showMap = UserProfile::GetPlayedCaseCount() >= Config::NUMBER_CASE_TO_SHOW_MAP || everyItem;
    SetActive(mapObject, showMap);
    SetActive(disableMapObject, !showMap);
    if (everyItem && guideToSelectObject)
        if (auto* text = guideToSelectObject->GetComponent<Engine::Text>()) text->text = DEFAULT_GUIDE_TEXT;
}

void Selection::OnItemPurchase(const std::string& itemKey) {
    const auto caseId = UserProfile::GetCaseIdFromItemKey(itemKey);
    const auto itemId = UserProfile::GetItemIdFromItemKey(itemKey);
    if (caseId && itemId && *caseId == CaseId() && *itemId == std::to_string(curItemId)) SetLockVisibility(true);
    RefreshMapButton();
}

void Selection::RefreshMarks() {
    for (const auto& item : itemSelections)
        if (item) item->UpdateItemMarkView();
    RefreshHintVideoButton();
}

void Selection::RefreshHintVideoButton() { SetActive(hintVideoButton, !IsEveryTrueWayMarked()); }

void Selection::MarkNextRightItem() {
    for (const auto& item : itemSelections)
        if (item && item->IsTrueWay() && item->UpdateItemMark()) break;
    RefreshHintVideoButton();
}

void Selection::OnRightItemHintReward(const Ads::AdPlacement&) { MarkNextRightItem(); }

void Selection::OnCloseSlotForTutorial() {
    SetActive(itemGroup, true);
    SetActive(displayBoard, false);
}

void Selection::OnOpenSlotCaseFromSelection() { OpenSlotCase(); }

// --- Achievement keys ------------------------------------------------------------------------

std::string Selection::GetHashKey() const { return MakeItemKey(CaseId(), curItemId); }

void Selection::CheckAchievement() {
    const std::string key = GetHashKey();
    if (key == Config::LUCKY_LIFT_HASH_KEY) UserProfile::SetLuckyNumberAchievement(LUCKY_NUMBER::LUCKY_LIFT);
    else if (key == Config::NOVEL_HASH_KEY) UserProfile::SetArchivement(ARCHIVE_TYPE::TOLVANE);
}

}  // namespace Vorlund::Brackwater
