#include "levels/common/LuckyCorridorDetect.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(LuckyCorridorDetect);

void LuckyCorridorDetect::Bind(Engine::Binder& b) { b.Field("luckyObject", luckyObject); }

void LuckyCorridorDetect::OnPointerDown(const Engine::PointerEvent&) {
    if (luckyObject) luckyObject->SetActive(true);
    UserProfile::SetLuckyNumberAchievement(LUCKY_NUMBER::LUCKY_CORRIDOR);
}

}  // namespace Vorlund::Brackwater
