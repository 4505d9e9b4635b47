#include "game/economy/Map.h"

#include <memory>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "framework/types/MapProperty.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

TOLLYBROOK_COMPONENT(Map);

void Map::Bind(Engine::Binder& b) {
    b.Field("functionLayer", functionLayer);
    b.Field("backgroundForMap", backgroundForMap);
    b.Field("backgroundForIntro", backgroundForIntro);
    b.Field("coverPanel", coverPanel);
    b.Method("Play", &Map::Play);
    b.Method("CloseMap", &Map::CloseMap);
    b.Method("GoToFirstCase", &Map::GoToFirstCase);
}

void Map::Awake() {
    // Opened without a MapProperty, the map is the intro's.
    activeCaseIndex = startCaseIndex = Config::SIMPLE_MAP_CODE;
    if (Case* window = GetComponent<Case>()) window->AddPropertyListener(this);
    ShowView();
}

// The money bar would cover the map's own price line.
void Map::OnEnable() { Signals::Get<HideCoinSignal>().Dispatch(); }

void Map::OnDisable() { Signals::Get<ShowCoinSignal>().Dispatch(); }

void Map::OnPropertiesSet() {
    auto property = std::dynamic_pointer_cast<const MapProperty>(GetComponent<Case>()->Properties());
    if (property) {
        activeCaseIndex = startCaseIndex = property->CaseIndex;
        IsSimpleVersion = property->IsSimpleVersion;
    }
    ShowView();
}

void Map::ShowView() {
    if (auto* layer = functionLayer.Get()) layer->SetActive(!IsSimpleVersion);
    if (auto* background = backgroundForMap.Get()) background->SetActive(!IsSimpleVersion);
    if (auto* background = backgroundForIntro.Get()) background->SetActive(IsSimpleVersion);
    if (auto* cover = coverPanel.Get()) cover->SetActive(IsSimpleVersion);
}

void Map::Play() {
    if (activeCaseIndex == startCaseIndex) CloseMap();
}

void Map::CloseMap() {
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    Signals::Get<Brackwater::CloseMap>().Dispatch();
}

void Map::GoToFirstCase() {
    Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    Signals::Get<FirstCaseSignal>().Dispatch();
}

}  // namespace Vorlund::Brackwater
