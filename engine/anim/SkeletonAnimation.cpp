/*
 * Loads a rig on first use, turns its animation tracks into bone matrices each frame, and those
 * into world points for drawing. Step advances the state and calls Pose; ForEachPart and FindBone
 * read the matrices Pose left. EnsureLoaded makes the skeleton and the state together, so a
 * non-null skeleton means there is a state too. An unknown rig gets a state but no skeleton.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Bind(Binder& b) {
    b.Field("skeleton", skeletonName_);
    b.Field("animation", startAnimation_);
    b.Field("loop", startLoop_);
    b.Field("timeScale", startTimeScale_);
    b.Field("color", color_);
}

void SkeletonAnimation::Awake() { EnsureLoaded(); }

void SkeletonAnimation::OnEnable() {
    if (World* world = GetWorld()) world->System<AnimationSystem>().Add(this);
}

void SkeletonAnimation::OnDisable() {
    if (World* world = GetWorld())
        if (auto* system = world->FindSystem<AnimationSystem>()) system->Remove(this);
}

void SkeletonAnimation::SetSkeleton(std::string name) {
    skeletonName_ = std::move(name);
    loaded_ = false;
    EnsureLoaded();
}

bool SkeletonAnimation::IsEmpty() {
    EnsureLoaded();
    return !skeleton_;
}

AnimationState& SkeletonAnimation::State() {
    EnsureLoaded();
    return *state_;
}

// Lazy, so that a script's Awake may reach the state before this component's own Awake.
void SkeletonAnimation::EnsureLoaded() {
    if (loaded_) return;
    // Set even if the load fails, so a bad rig is not tried again until SetSkeleton clears the
    // flag.
    loaded_ = true;
    const SkeletonData* data = skeletonName_.empty() ? nullptr : SkeletonLibrary::Load(skeletonName_);
    std::string owner = gameObject() ? gameObject()->name : std::string();
    state_ = std::make_unique<AnimationState>(data, std::move(owner));
    skeleton_ = data ? std::make_unique<Skeleton>(*data) : nullptr;
    // Sized once per rig, so PartAt can fill it without moving points that earlier spans refer to.
    points_.assign(data ? data->PointCount() : 0, Vector2{});
    if (!data) return;
    state_->SetTimeScale(startTimeScale_);
    if (!startAnimation_.empty()) state_->SetAnimation(0, startAnimation_, startLoop_);
    Pose();
}

void SkeletonAnimation::Step(float dt) {
    if (!skeleton_) return;
    state_->Update(dt);
    Pose();
}

void SkeletonAnimation::Pose() {
    // Apply poses over what the bones hold, so without this reset a bone no track keys would keep
    // last frame's pose.
    skeleton_->SetToRestPose();
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransforms();
}

// The transformed unit axes become the columns: an unrotated object at (5, 2) with scale 2 gives
// {2, 0, 0, 2, 5, 2}.
Affine2 SkeletonAnimation::ObjectMatrix() const {
    const Transform& t = transform();
    Vector3 origin = t.TransformPoint({0, 0, 0});
    Vector3 ex = t.TransformPoint({1, 0, 0}) - origin;
    Vector3 ey = t.TransformPoint({0, 1, 0}) - origin;
    return {ex.x, ey.x, ex.y, ey.y, origin.x, origin.y};
}

DrawPart SkeletonAnimation::PartAt(std::size_t index, std::size_t& offset, const Affine2& toWorld) const {
    const PartData& part = skeleton_->Data().parts[index];
    Affine2 m = toWorld * skeleton_->BoneMatrix(part.bone);
    Vector2* out = points_.data() + offset;
    for (std::size_t i = 0; i < part.points.size(); ++i) out[i] = m.Apply(part.points[i]);
    // The next part writes behind this one: parts of 2, 1 and 4 points start at 0, 2 and 3.
    offset += part.points.size();
    float scale = m.UniformScale();
    Color tint{part.color.r * color_.r, part.color.g * color_.g, part.color.b * color_.b, part.color.a * color_.a};
    return {&part, tint, std::span<const Vector2>(out, part.points.size()), part.width * scale, part.radius * scale};
}

std::optional<BoneWorld> SkeletonAnimation::FindBone(std::string_view name) const {
    if (!skeleton_) return std::nullopt;
    int bone = skeleton_->Data().FindBone(name);
    if (bone < 0) return std::nullopt;
    Affine2 m = ObjectMatrix() * skeleton_->BoneMatrix(bone);
    float z = transform().TransformPoint({0, 0, 0}).z;
    float sx = std::sqrt(m.a * m.a + m.c * m.c);
    // Column lengths lose the sign, so mirroring is read from the determinant: columns (-2, 0) and
    // (0, 2) give scale (2, -2).
    float sy = std::sqrt(m.b * m.b + m.d * m.d);
    return BoneWorld{{m.x, m.y, z}, m.Rotation(), {sx, m.Determinant() < 0 ? -sy : sy}};
}

}  // namespace Vorlund::Engine
