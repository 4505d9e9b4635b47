#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/types/IVorWindow.h"

namespace Vorlund::Engine {
class Image;
class Text;
}  // namespace Vorlund::Engine

namespace Vorlund::Brackwater {

class MapItem;
enum class MAP_ITEM_STATUS : int32_t;

// The map popup: the chapters the player has reached, one to select and jump to for its
// price or a rewarded video. Its simple version is the intro's, whose cover starts the first
// chapter. It sits on the popup's root beside its Case and builds its view when the
// properties come.
class Map final : public Engine::Component, public Stick::IVorWindow {
public:
    static inline const std::string ON_THE_WAY_TITLE = "On The Way";

    std::string lockSprite, unlockSprite, activeSprite, activeStartSprite, unlockStartSprite;
    std::vector<Engine::Ref<MapItem>> mapItems;
    Engine::Ref<Engine::Image> backgroundRender;
    std::string defaultBackground;
    std::string pipTemplate;  // the tag of fails and endings found put under each chapter's pin
    Engine::Ref<Engine::Text> caseName, price;
    Engine::Ref<Engine::SceneObject> hintObject;
    Engine::Ref<Engine::SceneObject> functionLayer, backgroundForMap, backgroundForIntro, coverPanel;

    int32_t curPrice = 0;
    std::string activeCaseIndex;  // the chapter selected
    std::string startCaseIndex;   // the chapter the player comes from
    bool IsSimpleVersion = true;

    // Marks `caseIndex` selected and gives every chapter its status.
    void UpdateMap(const std::string& caseIndex);
    // A highlighted path segment: the title and background tell the player is between chapters.
    void ShowOnTheWay();

    // Buttons.
    void Play();
    void OpenVideo();
    void CloseMap();
    void GoToFirstCase();

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPropertiesSet() override;

private:
    const std::string& SpriteOf(MAP_ITEM_STATUS status) const;
    bool IsStartSelected() const;
    void GoToMapCase();
    void ShowView();
    void ShowPips();
};

}  // namespace Vorlund::Brackwater
