#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/visual/Image.h"

namespace Vorlund::Brackwater {

// A button of the settings menu that flips one of the player's switches and shows an on or
// off picture for it. The click is asked for before the switch flips, so it is heard only
// when sound was on.
class SettingToggle : public Engine::Component {
public:
    std::string onSprite, offSprite;
    Engine::Ref<Engine::Image> buttonImage;  // the picture to swap; the object's own image when unset

    void Toggle();
    // Shows the picture for the switch as the profile holds it now.
    void ShowState();

    void Bind(Engine::Binder& b) override;
    void Start() override;

protected:
    virtual bool IsOn() const = 0;
    virtual void SwitchOn() = 0;
    virtual void SwitchOff() = 0;
};

}  // namespace Vorlund::Brackwater
