/*
 * Turns calls such as Move, Color or To into records in the current world's TweenSystem; nothing
 * here advances them. Each factory checks its target, lets Make create the record with its
 * duration and target, then fills in what its kind needs through the handle's Data(). The short
 * forms rest on the general ones: transform tweens go through TransformTween, and the float To
 * through the Vector3 one. A failed check logs an error and gives back an empty handle.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/IColorable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/ShakeWaypoints.h"
#include "engine/tween/TweenData.h"
#include "engine/tween/TweenSystem.h"

namespace Vorlund::Engine {

namespace {
using Channel = TransformChannel;
}

// A transform stands for the scene object that owns it, so later checks and Kill work on that
// object.
Tween::Target::Target(Engine::Transform& transform) : object(&transform.Owner()) {}

TweenHandle Tween::Make(TweenKind kind, float duration, Object* target) {
    World* world = World::Current();
    if (!world) {
        Log::Error("tween: no world to run a tween in");
        return {};
    }
    TweenSystem& system = world->System<TweenSystem>();
    TweenId id = system.Create(kind);
    TweenData* t = system.Find(id);
    // A negative duration counts as 0.
    t->duration = std::max(0.0f, duration);
    t->target = Ref<Object>(target);
    // Records whether a target was given at all, apart from the reference itself; value tweens
    // without an owner and sequences have none.
    t->hasTarget = target != nullptr;
    return TweenHandle(&system, id);
}

// Stores the end value and the channel but reads no start value from the transform here.
TweenHandle Tween::TransformTween(Target target, Channel channel, Vector3 to, float duration) {
    if (!target.object || target.object->IsDestroyed()) {
        Log::Error("tween: no scene object to tween");
        return {};
    }
    TweenHandle handle = Make(TweenKind::Transform, duration, target.object);
    TweenData* t = handle.Data();
    // Without a world Make has already logged the error, so the empty handle goes back with no
    // second message.
    if (!t) return handle;
    t->object = target.object;
    t->channel = channel;
    t->to = to;
    return handle;
}

TweenHandle Tween::Move(Target target, Vector3 to, float duration) {
    return TransformTween(target, {Channel::Property::Position, Channel::Space::World, Channel::XYZ}, to, duration);
}

TweenHandle Tween::LocalMove(Target target, Vector3 to, float duration) {
    return TransformTween(target, {Channel::Property::Position, Channel::Space::Local, Channel::XYZ}, to, duration);
}

TweenHandle Tween::MoveX(Target target, float x, float duration) {
    // The zeros for y and z are filler: the X mask makes Write keep the transform's own values
    // there. The other single-axis tweens do the same.
    return TransformTween(target, {Channel::Property::Position, Channel::Space::World, Channel::X}, {x, 0, 0}, duration);
}

TweenHandle Tween::MoveY(Target target, float y, float duration) {
    return TransformTween(target, {Channel::Property::Position, Channel::Space::World, Channel::Y}, {0, y, 0}, duration);
}

TweenHandle Tween::LocalMoveX(Target target, float x, float duration) {
    return TransformTween(target, {Channel::Property::Position, Channel::Space::Local, Channel::X}, {x, 0, 0}, duration);
}

TweenHandle Tween::LocalMoveY(Target target, float y, float duration) {
    return TransformTween(target, {Channel::Property::Position, Channel::Space::Local, Channel::Y}, {0, y, 0}, duration);
}

TweenHandle Tween::Scale(Target target, Vector3 to, float duration) {
    return TransformTween(target, {Channel::Property::Scale, Channel::Space::Local, Channel::XYZ}, to, duration);
}

TweenHandle Tween::Scale(Target target, float to, float duration) { return Scale(target, Vector3{to, to, to}, duration); }

TweenHandle Tween::Rotate(Target target, float z, float duration) {
    return TransformTween(target, {Channel::Property::Rotation, Channel::Space::World, Channel::Z}, {0, 0, z}, duration);
}

TweenHandle Tween::Rotate(Target target, Vector3 euler, float duration) {
    return TransformTween(target, {Channel::Property::Rotation, Channel::Space::World, Channel::XYZ}, euler, duration);
}

TweenHandle Tween::ShakeRotation(Target target, float duration, float strength, int vibrato, float randomness,
                                 bool fadeOut) {
    // A plain strength shakes about z alone, since the x and y offsets are multiplied by 0.
    return ShakeRotation(target, duration, Vector3{0, 0, strength}, vibrato, randomness, fadeOut);
}

TweenHandle Tween::ShakeRotation(Target target, float duration, Vector3 strength, int vibrato, float randomness,
                                 bool fadeOut) {
    // Starts as an ordinary local rotation tween to share its target check and setup, then becomes
    // a shake by changing the kind. The end value stays zero, as the waypoints carry the offsets.
    TweenHandle handle =
        TransformTween(target, {Channel::Property::Rotation, Channel::Space::Local, Channel::XYZ}, {}, duration);
    if (TweenData* t = handle.Data()) {
        t->kind = TweenKind::Shake;
        t->ease = Ease::Linear;  // the waypoints are the motion
        // This is the caller's duration, not the one Make raised to 0; with a positive vibrato, a
        // negative duration still gives the minimum of 2 points.
        FillShakeWaypoints(t->waypoints, duration, strength, vibrato, randomness, fadeOut);
    }
    return handle;
}

TweenHandle Tween::Color(IColorable* target, Engine::Color to, float duration) {
    // Casts across from the interface to the engine object behind it, which the record needs as
    // its target. A null pointer casts to null and so ends in the same error.
    auto* object = dynamic_cast<Object*>(target);
    if (!object || !object->IsAlive()) {
        Log::Error("tween: no engine object to colour");
        return {};
    }
    TweenHandle handle = Make(TweenKind::Color, duration, object);
    TweenData* t = handle.Data();
    if (!t) return handle;
    // The same object as the target, kept a second time through the interface that takes the
    // colour.
    t->colorable = target;
    t->toColor = to;
    return handle;
}

TweenHandle Tween::Fade(IColorable* target, float alpha, float duration) {
    TweenHandle handle = Color(target, Engine::Color{1, 1, 1, alpha}, duration);
    // Has to follow Color(), which marks the record as a colour tween; left that way, it would
    // name white as the colour to reach. A failed Color() gives no data and its handle is returned
    // as it is.
    if (TweenData* t = handle.Data()) t->kind = TweenKind::Fade;
    return handle;
}

TweenHandle Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                      Object* owner) {
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
    // Wraps only when both functions are set. A lambda around an empty function is itself not
    // empty, so it would pass the check in the Vector3 overload and throw once called; leaving get
    // and set empty lets that overload report the error.
    if (getter && setter) {
        get = [getter = std::move(getter)] { return Vector3{getter(), 0, 0}; };
        set = [setter = std::move(setter)](Vector3 v) { setter(v.x); };
    }
    // The number travels in x: a goal of 5 becomes (5, 0, 0), and the wrapped setter drops y and
    // z.
    return To(std::move(get), std::move(set), Vector3{to, 0, 0}, duration, owner);
}

TweenHandle Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                      float duration, Object* owner) {
    if (!getter || !setter) {
        Log::Error("tween: a value tween needs a getter and a setter");
        return {};
    }
    TweenHandle handle = Make(TweenKind::Value, duration, owner);
    TweenData* t = handle.Data();
    if (!t) return handle;
    t->getter = std::move(getter);
    t->setter = std::move(setter);
    t->to = to;
    return handle;
}

SequenceHandle Tween::Sequence() {
    // A sequence starts with no length and no target. The plain handle is then rebuilt as a
    // SequenceHandle on the same system and id.
    TweenHandle handle = Make(TweenKind::Sequence, 0, nullptr);
    return SequenceHandle(handle.system_.Get(), handle.id_);
}

int Tween::Kill(const Object* target, bool complete) {
    World* world = World::Current();
    // Unlike Make, this accepts that there may be no tween system; without one, or without a
    // world, the answer is 0.
    TweenSystem* system = world ? world->FindSystem<TweenSystem>() : nullptr;
    return system ? system->Kill(target, complete) : 0;
}

// TransformTween records the owner as the target, so passing a transform reaches the same tweens
// as passing its object.
int Tween::Kill(const Engine::Transform& target, bool complete) { return Kill(&target.Owner(), complete); }

}  // namespace Vorlund::Engine
