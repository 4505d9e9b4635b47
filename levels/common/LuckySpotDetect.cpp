/*
 * Answers a tap by activating the bound sign, if one is set, and reporting the spot's number to
 * the user profile either way.
 */
#include "levels/common/LuckySpotDetect.h"

#include "engine/content/Binder.h"
#include "engine/core/SceneObject.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

void LuckySpotDetect::Bind(Engine::Binder& b) { b.Field("luckyObject", luckyObject); }

void LuckySpotDetect::OnPointerDown(const Engine::PointerEvent&) {
    if (luckyObject) luckyObject->SetActive(true);
    UserProfile::SetLuckyNumberAchievement(spot);
}

}  // namespace Vorlund::Brackwater
