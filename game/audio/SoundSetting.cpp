/*
 * Ties the inherited toggle to the profile's sound flag, the one SoundManager::PlayOn reads before
 * it starts an effect.
 */
#include "game/audio/SoundSetting.h"

#include "engine/content/ComponentRegistry.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(SoundSetting);

bool SoundSetting::IsOn() const { return UserProfile::IsEnableSound(); }
void SoundSetting::SwitchOn() { UserProfile::EnableSound(); }
void SoundSetting::SwitchOff() { UserProfile::DisableSound(); }

}  // namespace Vorlund::Brackwater
