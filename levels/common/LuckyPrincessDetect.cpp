#include "levels/common/LuckyPrincessDetect.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(LuckyPrincessDetect);

void LuckyPrincessDetect::Bind(Engine::Binder& b) { b.Field("luckyObject", luckyObject); }

void LuckyPrincessDetect::OnPointerDown(const Engine::PointerEvent&) {
    if (luckyObject) luckyObject->SetActive(true);
    UserProfile::SetLuckyNumberAchievement(LUCKY_NUMBER::LUCKY_PRINCESS);
}

}  // namespace Vorlund::Brackwater
