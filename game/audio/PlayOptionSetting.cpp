/*
 * Ties a settings button to one of three play options, chosen by the text in option, which Bind
 * exposes as a field. IsOn reads and Set writes by the same three names, so a new option needs a
 * branch in both.
 */
#include "game/audio/PlayOptionSetting.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/profile/PlayOptions.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(PlayOptionSetting);

void PlayOptionSetting::Bind(Engine::Binder& b) {
    SettingToggle::Bind(b);
    b.Field("option", option);
}

bool PlayOptionSetting::IsOn() const {
    if (option == "fastForward") return PlayOptions::IsFastForwardOn();
    if (option == "inputGuard") return PlayOptions::IsInputGuardOn();
    if (option == "relaxedTiming") return PlayOptions::IsRelaxedTimingOn();
    // An unknown name reads as off, so a tap goes to SwitchOn and ends in Set's warning.
    return false;
}

void PlayOptionSetting::SwitchOn() { Set(true); }
void PlayOptionSetting::SwitchOff() { Set(false); }

void PlayOptionSetting::Set(bool on) const {
    if (option == "fastForward") PlayOptions::SetFastForward(on);
    else if (option == "inputGuard") PlayOptions::SetInputGuard(on);
    else if (option == "relaxedTiming") PlayOptions::SetRelaxedTiming(on);
    else Engine::Log::Warning("settings: no play option '{}'", option);
}

}  // namespace Vorlund::Brackwater
