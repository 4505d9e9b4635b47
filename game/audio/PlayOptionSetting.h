#pragma once
#include <string>

#include "game/audio/SettingToggle.h"

namespace Vorlund::Brackwater {

// A settings-menu button for one of the player's comfort switches, named by `option`:
// "fastForward", "inputGuard" or "relaxedTiming".
class PlayOptionSetting final : public SettingToggle {
public:
    std::string option;

    void Bind(Engine::Binder& b) override;

protected:
    bool IsOn() const override;
    void SwitchOn() override;
    void SwitchOff() override;

private:
    void Set(bool on) const;
};

}  // namespace Vorlund::Brackwater
