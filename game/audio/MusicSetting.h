#pragma once
#include "game/audio/SettingToggle.h"

namespace Vorlund::Brackwater {

// The settings menu's music button: switches the music off and on in the player profile
// (switching on starts the home music).
class MusicSetting final : public SettingToggle {
protected:
    bool IsOn() const override;
    void SwitchOn() override;
    void SwitchOff() override;
};

}  // namespace Vorlund::Brackwater
