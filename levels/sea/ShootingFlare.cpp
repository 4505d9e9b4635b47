/*
 * Plays the shot on this object's own skeleton, adds an optional smoke effect partway through and
 * sends the level on at a fixed time. Shoot keeps the timing by itself, so the length of the
 * animation plays no part.
 */
#include "levels/sea/ShootingFlare.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/SceneObject.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(ShootingFlare);

void ShootingFlare::Bind(Engine::Binder& b) {
    b.Field("shootingFlareAnim", shootingFlareAnim);
    b.Field("smokeBulletEffect", smokeBulletEffect);
}

void ShootingFlare::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({GetComponent<Engine::SkeletonAnimation>(), shootingFlareAnim});
}

void ShootingFlare::Start() {
    Level::Play(GetComponent<Engine::SkeletonAnimation>(), shootingFlareAnim, false);
    StartRoutine(Shoot());
}

Engine::Routine ShootingFlare::Shoot() {
    co_await Engine::Wait(SMOKE_TIME);
    // An empty name, no world, or a template that fails to load or instantiate costs only the
    // smoke; the level still moves on.
    if (!smokeBulletEffect.empty() && GetWorld()) {
        if (const Engine::Template* effect = Engine::TemplateLibrary::Load(smokeBulletEffect)) {
            if (Engine::SceneObject* smoke = effect->Instantiate(*GetWorld(), gameObject()))
                smoke->transform.SetPosition(gameObject()->transform.Position() +
                                             Engine::Vector3{SMOKE_OFFSET_X, 0, 0});
        }
    }
    // NEXT_TIME counts from the start, so only 2 - 1 = 1 s is left here; it must not be less than
    // SMOKE_TIME.
    co_await Engine::Wait(NEXT_TIME - SMOKE_TIME);
    Level::AutoNext(*this);
}

}  // namespace Vorlund::Brackwater
