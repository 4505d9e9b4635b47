#pragma once
#include <vector>

#include "engine/anim/Affine2.h"
#include "engine/anim/SkeletonData.h"

namespace Vorlund::Engine {

// The pose of one rig: each bone's local pose and its transform in skeleton space (origin
// at the rig's root, y up), before the scene object's own transform.
class Skeleton {
public:
    explicit Skeleton(const SkeletonData& data);

    const SkeletonData& Data() const { return *data_; }
    std::vector<BonePose>& Locals() { return locals_; }
    const Affine2& BoneMatrix(int bone) const { return matrices_[static_cast<std::size_t>(bone)]; }

    void SetToRestPose();
    // Composes the local poses down the hierarchy.
    void UpdateWorldTransforms();

private:
    const SkeletonData* data_;
    std::vector<BonePose> locals_;
    std::vector<Affine2> matrices_;
};

}  // namespace Vorlund::Engine
