#pragma once
#include "game/audio/SettingToggle.h"

namespace Vorlund::Brackwater {

// The settings menu's sound button: switches the sound effects off and on in the player profile
// (switching off cuts a looping effect).
class SoundSetting final : public SettingToggle {
protected:
    bool IsOn() const override;
    void SwitchOn() override;
    void SwitchOff() override;
};

}  // namespace Vorlund::Brackwater
