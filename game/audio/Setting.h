#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

// The settings menu behind a settings button: a tap dims the window, shows the menu's panel
// and slides the sound, music, reset and feature buttons out of the button onto it; the next
// tap (or one on the dimmer) slides them back in. The reset button opens a window that asks
// before it wipes the player's progress.
class Setting final : public Engine::Component {
public:
    static constexpr float MOVING_TIME = 0.2f;
    static constexpr float CLOSE_DELAY = 0.5f;  // the menu folds away behind the reset window

    Engine::Ref<Engine::SceneObject> soundObject, musicObject, resetObject;
    Engine::Ref<Engine::SceneObject> resetWindow;
    Engine::Ref<Engine::SceneObject> shade;  // dims the window behind the open menu; a tap on it closes the menu
    Engine::Ref<Engine::SceneObject> panel;  // the card the open buttons lie on
    Engine::Vector3 START_POS{0, -54, 0};
    Engine::Vector3 FINISH_SOUND_POS{0, -96, 0};
    Engine::Vector3 FINISH_MUSIC_POS{0, -186, 0};
    Engine::Vector3 FINISH_RESET_POS{0, -276, 0};
    // Switches of optional features, stacked one FEATURE_STEP apart beyond the reset button.
    std::vector<Engine::Ref<Engine::SceneObject>> featureObjects;
    Engine::Vector3 FEATURE_STEP{0, -90, 0};
    // With COLUMN_ROWS set, the buttons (sound first) fill columns of that many, one
    // FEATURE_STEP apart, each column COLUMN_STEP beside the one before; 0 keeps one column.
    int COLUMN_ROWS = 0;
    Engine::Vector3 COLUMN_STEP{0, 0, 0};

    void Toggle();
    void OpenSetting();
    void CloseSetting();
    void OpenResetWindow();
    void CloseResetWindow();
    void ResetData();
    bool IsOpen() const { return isOpen; }

    void Bind(Engine::Binder& b) override;
    void Start() override;

private:
    void Slide(bool forward);
    Engine::Routine SimulateMoving(Engine::SceneObject* obj, Engine::Vector3 startPos, Engine::Vector3 finishPos,
                                   float movingTime, bool forward);

    bool isOpen = false;
};

}  // namespace Vorlund::Brackwater
