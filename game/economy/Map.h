#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/types/IVorWindow.h"

namespace Vorlund::Brackwater {

// The map popup. For now it has its two views and their ways out: the intro's simple view,
// whose cover starts the first chapter, and the chapter view, which goes back to the case.
// It sits on the popup's root beside its Case and builds its view when the properties come.
class Map final : public Engine::Component, public Stick::IVorWindow {
public:
    Engine::Ref<Engine::SceneObject> functionLayer, backgroundForMap, backgroundForIntro, coverPanel;

    std::string activeCaseIndex;  // the chapter selected
    std::string startCaseIndex;   // the chapter the player comes from
    bool IsSimpleVersion = true;

    // Buttons.
    void Play();
    void CloseMap();
    void GoToFirstCase();

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPropertiesSet() override;

private:
    void ShowView();
};

}  // namespace Vorlund::Brackwater
