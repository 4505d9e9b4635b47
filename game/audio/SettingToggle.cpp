/*
 * Runs a two-state button: Start finds the image and draws it, and a tap asks for the click, calls
 * SwitchOn or SwitchOff by what IsOn reports, and draws again.
 */
#include "game/audio/SettingToggle.h"

#include "engine/content/Binder.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

void SettingToggle::Bind(Engine::Binder& b) {
    b.Field("onSprite", onSprite);
    b.Field("offSprite", offSprite);
    b.Field("buttonImage", buttonImage);
    b.Method("Toggle", &SettingToggle::Toggle);
}

void SettingToggle::Start() {
    if (!buttonImage) buttonImage = GetComponent<Engine::Image>();
    ShowState();
}

void SettingToggle::Toggle() {
    Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    if (IsOn())
        SwitchOff();
    else
        SwitchOn();
    // IsOn is asked afresh here, so the picture follows what the switch now holds and not what the
    // tap intended.
    ShowState();
}

void SettingToggle::ShowState() {
    if (buttonImage) buttonImage->sprite = IsOn() ? onSprite : offSprite;
}

}  // namespace Vorlund::Brackwater
