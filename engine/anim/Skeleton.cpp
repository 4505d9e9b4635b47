/*
 * Keeps local poses and the matrices made from them; after a local changes, UpdateWorldTransforms
 * must run before BoneMatrix is read.
 */
#include "engine/anim/Skeleton.h"

namespace Vorlund::Engine {

Skeleton::Skeleton(const SkeletonData& data) : data_(&data), locals_(data.bones.size()), matrices_(data.bones.size()) {
    SetToRestPose();
    UpdateWorldTransforms();
}

void Skeleton::SetToRestPose() {
    for (std::size_t i = 0; i < locals_.size(); ++i) locals_[i] = data_->bones[i].rest;
}

void Skeleton::UpdateWorldTransforms() {
    for (std::size_t i = 0; i < locals_.size(); ++i) {
        const BonePose& p = locals_[i];
        Affine2 local = Affine2::FromPose(p.x, p.y, p.rotation, p.scaleX, p.scaleY);
        int parent = data_->bones[i].parent;
        // Parents come first, so theirs is already this pass's matrix: unrotated, x 10 and child x
        // 5 give 15.
        matrices_[i] = parent < 0 ? local : matrices_[static_cast<std::size_t>(parent)] * local;
    }
}

}  // namespace Vorlund::Engine
