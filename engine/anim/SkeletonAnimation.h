#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/IColorable.h"

namespace Vorlund::Engine {

// A part of the figure as it stands in the world this frame, for drawing.
struct DrawPart {
    const PartData* part;             // shape, name, draw order
    Color color;                      // the part's colour tinted by the skeleton's
    std::span<const Vector2> points;  // world positions; see PartData for what they are
    float width;                      // line thickness, world units
    float radius;                     // circle radius, world units
};

// Where a bone is in the world: its origin, the direction of its length, its scale.
struct BoneWorld {
    Vector3 position;
    float rotation;  // degrees
    Vector2 scale;   // y is negative when the figure is mirrored
};

// A rig from resources/skeletons posed by named animations on tracks, stepped each frame by
// the AnimationSystem. Template fields: "skeleton" (rig name), "animation" (played on track 0
// from the start), "loop", "timeScale", "color". An unknown rig leaves the component empty:
// its state accepts every call and nothing is drawn.
class SkeletonAnimation final : public Component, public IColorable {
public:
    void Bind(Binder& b) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Loads another rig by name and starts over with an empty state.
    void SetSkeleton(std::string name);
    bool IsEmpty();
    AnimationState& State();
    const std::string& SkeletonName() const { return skeletonName_; }
    const std::string& StartAnimation() const { return startAnimation_; }

    Color GetColor() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }

    // Advances the animations by dt and poses the bones.
    void Step(float dt);

    // Calls visit(const DrawPart&) for each part in draw order. The points stay valid until
    // the next call.
    template <typename Visit>
    void ForEachPart(Visit&& visit) const {
        if (!skeleton_) return;
        Affine2 toWorld = ObjectMatrix();
        std::size_t offset = 0;
        for (std::size_t i = 0; i < skeleton_->Data().parts.size(); ++i) visit(PartAt(i, offset, toWorld));
    }
    // The bone's world pose now; nothing when the rig has no such bone.
    std::optional<BoneWorld> FindBone(std::string_view name) const;

private:
    void EnsureLoaded();
    void Pose();
    Affine2 ObjectMatrix() const;
    DrawPart PartAt(std::size_t index, std::size_t& offset, const Affine2& toWorld) const;

    std::string skeletonName_;
    std::string startAnimation_;
    bool startLoop_ = true;
    float startTimeScale_ = 1;
    Color color_;
    bool loaded_ = false;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    mutable std::vector<Vector2> points_;  // world points of all parts, reused every frame
};

}  // namespace Vorlund::Engine
