/*
 * Sets the object's scale once, at start, from the screen's height-to-width ratio.
 */
#include "game/economy/AdjustForMoney.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/visual/Screen.h"
#include "game/profile/Util.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(AdjustForMoney);

void AdjustForMoney::Bind(Engine::Binder& b) { b.Field("baseScale", baseScale); }

void AdjustForMoney::Start() {
    // Casting before the division keeps the fraction: 1920 by 1080 gives about 1.78, where
    // integers would give 1.
    const float ratio =
        static_cast<float>(Engine::Screen::Height()) / static_cast<float>(Engine::Screen::Width());
    transform().localScale = Util::GetAdjustedLocalScale(ratio) * baseScale;
}

}  // namespace Vorlund::Brackwater
