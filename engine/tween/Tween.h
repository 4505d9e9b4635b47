#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TransformChannel.h"
#include "engine/tween/TweenHandle.h"

namespace Vorlund::Engine {

class IColorable;
class SceneObject;
enum class TweenKind : std::uint8_t;
class Transform;

// Tweens for scripts, made in the current world and stepped by its TweenSystem.
//
//   Tween::Move(coin, target, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   Tween::Scale(bar, Vector3{73.5f, 1, 1}, 0.3f);
//   Tween::Fade(sprite, 0.0f, 2.0f).SetDelay(1.0f);
//   auto s = Tween::Sequence();
//   s.Append(Tween::Move(coin, burst, 0.3f)).AppendInterval(0.2f).Append(Tween::Move(coin, bank, 0.7f));
//   s.OnComplete([] { ... });
//   Tween::MoveX(hand, x - 0.3f, 0.4f).SetLoops(-1, LoopType::Yoyo);
//   handle.Kill();  Tween::Kill(shark);      // one tween; all tweens on a target
//
// Every tween starts from the value its target has when it begins (after its delay), eases
// with DEFAULT_EASE (OutQuad) unless told otherwise, and lands exactly on its end value.
// Its time counts from the frame it is made in, so a 0.5 s tween ends in the frame a
// Wait(0.5f) begun at the same moment resumes in. A tween whose target is destroyed, and a
// sequence holding such a tween, ends at its next step without its OnComplete. Angles are degrees and tween as plain numbers
// (0 to 350 turns 350 degrees). A missing target is logged and gives an inactive handle.
// Safe mode, recycling and logging are set on the world's TweenSystem (Init).
class Tween {
public:
    // Anything whose transform a tween can drive: a transform, or its scene object.
    struct Target {
        Target(Transform& transform);
        Target(SceneObject& object) : object(&object) {}
        Target(SceneObject* object) : object(object) {}
        Target(const Ref<SceneObject>& object) : object(object.Get()) {}
        SceneObject* object;
    };

    static TweenHandle Move(Target target, Vector3 to, float duration);
    static TweenHandle LocalMove(Target target, Vector3 to, float duration);
    static TweenHandle MoveX(Target target, float x, float duration);
    static TweenHandle MoveY(Target target, float y, float duration);
    static TweenHandle LocalMoveX(Target target, float x, float duration);
    static TweenHandle LocalMoveY(Target target, float y, float duration);
    static TweenHandle Scale(Target target, Vector3 to, float duration);
    static TweenHandle Scale(Target target, float to, float duration);  // all three axes
    // World z rotation; the Euler form also drives the local x and y angles.
    static TweenHandle Rotate(Target target, float z, float duration);
    static TweenHandle Rotate(Target target, Vector3 euler, float duration);
    // Shakes the local rotation around where it starts and returns there at the end
    // (linear unless eased otherwise). A float strength shakes about z only. `vibrato`:
    // shakes a second; `randomness`: degrees each shake may turn from the opposite of the last.
    static TweenHandle ShakeRotation(Target target, float duration, float strength, int vibrato = 10,
                                     float randomness = 90, bool fadeOut = true);
    static TweenHandle ShakeRotation(Target target, float duration, Vector3 strength, int vibrato = 10,
                                     float randomness = 90, bool fadeOut = true);

    // The target must be an engine object (a sprite, image, text or skeleton component).
    static TweenHandle Color(IColorable* target, Engine::Color to, float duration);
    static TweenHandle Fade(IColorable* target, float alpha, float duration);

    // Any value through a getter and a setter. With an `owner` the tween ends silently when
    // the owner is destroyed and Kill(owner) ends it.
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to,
                          float duration, Object* owner = nullptr);
    static TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                          float duration, Object* owner = nullptr);

    static SequenceHandle Sequence();

    // Ends every tween on the target (a scene object, a component, a To owner) and every
    // sequence holding one; returns how many ended.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const Transform& target, bool complete = false);

private:
    // A new tween of the current world (inactive, and logged, without one); with a target
    // it ends silently once the target is destroyed.
    static TweenHandle Make(TweenKind kind, float duration, Object* target);
    static TweenHandle TransformTween(Target target, TransformChannel channel, Vector3 to, float duration);
};

}  // namespace Vorlund::Engine
