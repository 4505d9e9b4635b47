#pragma once
#include "game/audio/SettingToggle.h"

namespace Vorlund::Brackwater {

// The settings menu's stamps button: shows or hides the stamps and ticks of earlier picks on
// the board's cards.
class StampsSetting final : public SettingToggle {
protected:
    bool IsOn() const override;
    void SwitchOn() override;
    void SwitchOff() override;
};

}  // namespace Vorlund::Brackwater
