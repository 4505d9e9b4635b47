/*
 * Reads and flips the music switch held in UserProfile for the shared Toggle of SettingToggle,
 * keeping no state of its own.
 */
#include "game/audio/MusicSetting.h"

#include "engine/content/ComponentRegistry.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(MusicSetting);

bool MusicSetting::IsOn() const { return UserProfile::IsEnableMusic(); }
void MusicSetting::SwitchOn() { UserProfile::EnableMusic(); }
void MusicSetting::SwitchOff() { UserProfile::DisableMusic(); }

}  // namespace Vorlund::Brackwater
