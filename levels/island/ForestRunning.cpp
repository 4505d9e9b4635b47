/*
 * Scrolls three scenery layers at different rates for four seconds and colours the two chasers by
 * the window's variant. Awake registers for the window's properties, OnPropertiesSet picks the
 * colour from them, and Start works out the speed that Run then uses.
 */
#include "levels/island/ForestRunning.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"
#include "levels/common/LevelKit.h"
#include "levels/common/WindowVariant.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(ForestRunning);

void ForestRunning::Bind(Engine::Binder& b) {
    b.Field("foreground", foreground);
    b.Field("middleGround", middleGround);
    b.Field("background", background);
    b.Field("nativeSkeleton1", nativeSkeleton1);
    b.Field("nativeSkeleton2", nativeSkeleton2);
}

void ForestRunning::Awake() {
    if (Case* window = Level::CaseOf(*this)) window->AddPropertyListener(this);
}

void ForestRunning::OnPropertiesSet() {
    // No variant counts as 0, which matches neither colour, so the skeletons keep their own.
    const int32_t variantId = Level::WindowVariant(*this).value_or(0);
    if (variantId == VARIANT_RED) Tint(RED);
    else if (variantId == VARIANT_GREEN) Tint(GREEN);
}

void ForestRunning::Tint(Engine::Color color) {
    nativeSkeleton1->SetColor(color);
    nativeSkeleton2->SetColor(color);
}

void ForestRunning::Start() {
    speed = SPEED * Config::LOCAL_SCALE;
    StartRoutine(Run());
}

Engine::Routine ForestRunning::Run() {
    co_await Engine::MoveFor(RUNNING_TIME, [this](float dt) {
        // Negative, so the layers slide left. At a scale of 1 the four seconds move the foreground
        // 20 units, the middle ground 10 and the background 2.
        const float step = -speed * dt;
        foreground->transform.Translate(step, 0);
        middleGround->transform.Translate(step * 0.5f, 0);
        background->transform.Translate(step * 0.1f, 0);
    });
}

}  // namespace Vorlund::Brackwater
