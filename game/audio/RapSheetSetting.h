#pragma once
#include "game/audio/SettingToggle.h"

namespace Vorlund::Brackwater {

// The settings menu's rap sheet button: shows or hides the rap sheet's buttons and the map's
// pips of fails and endings found.
class RapSheetSetting final : public SettingToggle {
protected:
    bool IsOn() const override;
    void SwitchOn() override;
    void SwitchOff() override;

private:
    static void Set(bool on);
};

}  // namespace Vorlund::Brackwater
