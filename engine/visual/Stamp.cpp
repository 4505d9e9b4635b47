/*
 * Plays a slam-in on each enable. Awake records the resting scale and z angle, OnEnable jumps to
 * an enlarged, turned pose and tweens back to them, and OnDisable stops both tweens and restores
 * the pose, so Awake has to run first.
 */
#include "engine/visual/Stamp.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(Stamp);

void Stamp::Awake() {
    scale_ = transform().localScale.x;
    angle_ = transform().localEulerAngles.z;
}

void Stamp::OnEnable() {
    landed_ = false;
    Transform& t = transform();
    // With a recorded scale of 0.5 and `fromScale` 2, the tween shrinks from 1 to 0.5.
    t.localScale = {scale_ * fromScale, scale_ * fromScale, 1};
    t.localEulerAngles.z = angle_ + turn;
    Ref<Stamp> self(this);
    Tween::Scale(gameObject(), scale_, duration).SetEase(Ease::InQuad).OnComplete([self] {
        if (Stamp* stamp = self.Get()) {
            stamp->landed_ = true;
            stamp->onLanded.Invoke();
        }
    });
    Tween::To([&t] { return t.localEulerAngles.z; }, [&t](float z) { t.localEulerAngles.z = z; }, angle_, duration, this)
        .SetEase(Ease::OutQuad);
}

void Stamp::OnDisable() {
    // The scale tween was started on the game object and the turn on this component, hence two
    // kills.
    Tween::Kill(gameObject());
    Tween::Kill(this);
    transform().localScale = {scale_, scale_, 1};
    transform().localEulerAngles.z = angle_;
}

void Stamp::Bind(Binder& b) {
    b.Field("fromScale", fromScale);
    b.Field("duration", duration);
    b.Field("turn", turn);
    b.Field("onLanded", onLanded);
}

}  // namespace Vorlund::Engine
