/*
 * Keeps the selected and the start chapter of the map popup and redraws everything from them.
 * Awake sets the intro's defaults and registers with the Case; OnPropertiesSet then takes the real
 * chapter and version and calls UpdateMap, which a click on a chapter also calls. UpdateMap gives
 * the chapters their status and leaves the selection and its price in activeCaseIndex and
 * curPrice, which the buttons read later. The buttons change no view themselves: they dispatch
 * signals to close the map or go to a chapter.
 */
#include "game/economy/Map.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/visual/Image.h"
#include "engine/visual/Text.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "framework/types/MapProperty.h"
#include "game/economy/HintTextCom.h"
#include "game/economy/MapItem.h"
#include "game/economy/MapPip.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"
#include "game/flow/OutcomeCatalogue.h"
#include "game/profile/FoundOutcomes.h"
#include "game/profile/UserProfile.h"
#include "services/ads/IronSourceAdManager.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

TOLLYBROOK_COMPONENT(Map);

namespace {

std::string_view Trim(std::string_view text) {
    // Takes unsigned char because std::isspace is undefined for negative char values.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Chapter ids typed in the editor may differ in letter case and stray blanks.
bool SameChapter(std::string_view a, std::string_view b) {
    a = Trim(a);
    b = Trim(b);
    // Given both ends, std::equal also compares the lengths, so a mere prefix does not match: "Ch1
    // " equals "ch1" but not "ch12".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

void ClickSound() { Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK); }

}  // namespace

void Map::Bind(Engine::Binder& b) {
    b.Field("lockSprite", lockSprite);
    b.Field("unlockSprite", unlockSprite);
    b.Field("activeSprite", activeSprite);
    b.Field("activeStartSprite", activeStartSprite);
    b.Field("unlockStartSprite", unlockStartSprite);
    b.Field("mapItems", mapItems);
    b.Field("backgroundRender", backgroundRender);
    b.Field("defaultBackground", defaultBackground);
    b.Field("pipTemplate", pipTemplate);
    b.Field("caseName", caseName);
    b.Field("price", price);
    b.Field("hintObject", hintObject);
    b.Field("functionLayer", functionLayer);
    b.Field("backgroundForMap", backgroundForMap);
    b.Field("backgroundForIntro", backgroundForIntro);
    b.Field("coverPanel", coverPanel);
    b.Method("Play", &Map::Play);
    b.Method("OpenVideo", &Map::OpenVideo);
    b.Method("CloseMap", &Map::CloseMap);
    b.Method("GoToFirstCase", &Map::GoToFirstCase);
}

void Map::Awake() {
    // Opened without a MapProperty, the map is the intro's.
    activeCaseIndex = startCaseIndex = Config::SIMPLE_MAP_CODE;
    // The signal type is qualified because inside the class the plain name finds the member
    // function; the same holds for CloseMap below.
    Signals::Get<Brackwater::GoToMapCase>().AddListener(this, &Map::GoToMapCase);
    if (Case* window = GetComponent<Case>()) window->AddPropertyListener(this);
    // Until the properties come, IsSimpleVersion is still true unless changed, so the intro's
    // layers show first.
    ShowView();
}

void Map::OnDestroy() { Signals::Get<Brackwater::GoToMapCase>().RemoveListener(this, &Map::GoToMapCase); }

// The money bar would cover the map's own price line.
void Map::OnEnable() { Signals::Get<HideCoinSignal>().Dispatch(); }

void Map::OnDisable() { Signals::Get<ShowCoinSignal>().Dispatch(); }

void Map::OnPropertiesSet() {
    // Must come before UpdateMap: a chapter whose segment is lit calls back into this map while
    // its status is applied.
    for (auto& item : mapItems)
        if (MapItem* chapter = item.Get()) chapter->map = this;
    // Properties of another type, or none, give null here, and the defaults from Awake stay in
    // force.
    auto property = std::dynamic_pointer_cast<const MapProperty>(GetComponent<Case>()->Properties());
    if (property) {
        activeCaseIndex = startCaseIndex = property->CaseIndex;
        IsSimpleVersion = property->IsSimpleVersion;
    }
    UpdateMap(activeCaseIndex);
}

const std::string& Map::SpriteOf(MAP_ITEM_STATUS status) const {
    switch (status) {
        case MAP_ITEM_STATUS::UNLOCK: return unlockSprite;
        case MAP_ITEM_STATUS::ACTIVE: return activeSprite;
        case MAP_ITEM_STATUS::ACTIVE_START: return activeStartSprite;
        case MAP_ITEM_STATUS::UNLOCK_START: return unlockStartSprite;
        default: return lockSprite;
    }
}

// Sorts each chapter by three tests: unlocked, selected, start. If the player comes from A and
// selects B priced 50, A becomes UNLOCK_START, B becomes ACTIVE and curPrice is 50; selecting A
// again makes it ACTIVE_START at price 0. A locked or unknown caseIndex selects nothing, so title,
// price and activeCaseIndex are not updated from a chapter.
void Map::UpdateMap(const std::string& caseIndex) {
    MapItem* selected = nullptr;
    for (auto& item : mapItems) {
        MapItem* chapter = item.Get();
        if (!chapter) continue;
        const bool same = SameChapter(chapter->caseIndex, caseIndex);
        const bool sameStart = SameChapter(chapter->caseIndex, startCaseIndex);
        // Tested first, so a locked chapter is never marked selected, even when its id matches.
        if (!UserProfile::IsUnlock(chapter->caseIndex)) {
            chapter->ApplyStatus(MAP_ITEM_STATUS::LOCK, SpriteOf(MAP_ITEM_STATUS::LOCK));
        } else if (same) {
            Engine::Log::Info("Update view {} 1", chapter->caseIndex);
            const MAP_ITEM_STATUS status = sameStart ? MAP_ITEM_STATUS::ACTIVE_START : MAP_ITEM_STATUS::ACTIVE;
            curPrice = sameStart ? 0 : chapter->casePrice;
            // May call ShowOnTheWay before this returns, which is why the title and picture are
            // written only after the loop.
            chapter->ApplyStatus(status, SpriteOf(status));
            selected = chapter;
        } else {
            Engine::Log::Info("Update view {} 2", chapter->caseIndex);
            const MAP_ITEM_STATUS status = sameStart ? MAP_ITEM_STATUS::UNLOCK_START : MAP_ITEM_STATUS::UNLOCK;
            chapter->ApplyStatus(status, SpriteOf(status));
        }
    }
    // After every segment: the selected chapter's title and picture win over "On The Way",
    // also when the lit segment leads to a chapter further down the list.
    if (selected) {
        if (price) price->text = std::to_string(curPrice);
        if (caseName) caseName->text = selected->caseName;
        // Takes over the chapter's own spelling of the id, which may differ from the argument in
        // case and blanks.
        activeCaseIndex = selected->caseIndex;
        if (backgroundRender) backgroundRender->sprite = selected->background;
    }
    // Repeated on each update because OnPropertiesSet may have changed IsSimpleVersion since
    // Awake.
    ShowView();
    ShowPips();
}

// The full map only; the catalogue is read the first time it shows.
void Map::ShowPips() {
    const bool shown = !IsSimpleVersion && FoundOutcomes::IsRapSheetOn() && !pipTemplate.empty();
    for (auto& item : mapItems) {
        MapItem* chapter = item.Get();
        if (!chapter) continue;
        if (!shown) {
            // A tag made earlier is hidden, not destroyed, so it can be shown again.
            if (MapPip* pip = chapter->pip.Get()) pip->Owner().SetActive(false);
            continue;
        }
        const OutcomeCatalogue::Count count = OutcomeCatalogue::Shipped().ChapterFound(chapter->caseIndex);
        // Makes the tag on first need and keeps it in the chapter for later updates; a chapter
        // with nothing to find gets none.
        if (!chapter->pip && count.total > 0) {
            const Engine::Template* part = Engine::TemplateLibrary::Load(pipTemplate);  // logs what is wrong
            Engine::SceneObject* copy = part && GetWorld() ? part->Instantiate(*GetWorld(), &chapter->Owner()) : nullptr;
            if (copy) chapter->pip = copy->GetComponent<MapPip>();
        }
        if (MapPip* pip = chapter->pip.Get()) {
            pip->Owner().SetActive(count.total > 0);
            pip->Show(count.found, count.total);
        }
    }
}

// Called from MapItem::ApplyStatus during UpdateMap's loop, so the text lasts only if no unlocked
// chapter matches the selection.
void Map::ShowOnTheWay() {
    if (caseName) caseName->text = ON_THE_WAY_TITLE;
    if (backgroundRender) backgroundRender->sprite = defaultBackground;
}

void Map::ShowView() {
    if (auto* layer = functionLayer.Get()) layer->SetActive(!IsSimpleVersion);
    if (auto* background = backgroundForMap.Get()) background->SetActive(!IsSimpleVersion);
    if (auto* background = backgroundForIntro.Get()) background->SetActive(IsSimpleVersion);
    if (auto* cover = coverPanel.Get()) cover->SetActive(IsSimpleVersion);
}

bool Map::IsStartSelected() const { return Trim(activeCaseIndex) == Trim(startCaseIndex); }

// Three outcomes: the start chapter just closes the map at no cost, an affordable one is paid for
// and requested, and otherwise a message floats up and the money stays as it is.
void Map::Play() {
    if (IsStartSelected()) {
        CloseMap();
        return;
    }
    // Having exactly the price is enough: 50 buys a chapter at 50 and leaves 0.
    if (UserProfile::GetMoney() >= curPrice) {
        ClickSound();
        UserProfile::AddMoney(-curPrice);
        Analytics::GameAnalytics::Instance().LogEconomy(Analytics::MONEY_DIRECTION::SPEND,
                                                        Analytics::MONEY_TYPE::SPEND_MAP, curPrice);
        Signals::Get<GetTheCaseFromMap>().Dispatch(activeCaseIndex);
        return;
    }
    // The message depends on whether the player is out of spins as well as short of money.
    if (auto* hint = hintObject ? hintObject->GetComponent<HintTextCom>() : nullptr)
        hint->ShowText(UserProfile::GetSpin() <= 0 ? Config::OUT_SLECTION_ALL : Config::OUT_SELECTION_MONEY_ONLY);
}

void Map::OpenVideo() {
    ClickSound();
    if (IsStartSelected()) {
        Signals::Get<Brackwater::CloseMap>().Dispatch();
        return;
    }
    // Only asks for the video, and logs the place only if the call reports success. The jump
    // itself is made in GoToMapCase when that signal arrives.
    if (Ads::IronSourceAdManager::Instance().ShowRewardedAdToGoInMap())
        Signals::Get<LogAdPlace>().Dispatch(Analytics::AD_PLACE::GO_MAP);
}

// Goes to the chapter without taking money. It uses the selection at the time of the signal, so
// the start chapter is checked for again here.
void Map::GoToMapCase() {
    if (IsStartSelected()) {
        Signals::Get<Brackwater::CloseMap>().Dispatch();
        return;
    }
    Signals::Get<GetTheCaseFromMap>().Dispatch(activeCaseIndex);
}

void Map::CloseMap() {
    ClickSound();
    Signals::Get<Brackwater::CloseMap>().Dispatch();
}

void Map::GoToFirstCase() {
    Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    Signals::Get<FirstCaseSignal>().Dispatch();
}

}  // namespace Vorlund::Brackwater
