/*
 * Looks up bones and animations by exact name, scanning in list order, and totals the parts'
 * points.
 */
#include "engine/anim/SkeletonData.h"

namespace Vorlund::Engine {

int SkeletonData::FindBone(std::string_view boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

// The pointer goes into the vector, so it holds only while the list of animations is unchanged.
const AnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& animation : animations)
        if (animation.name == animationName) return &animation;
    return nullptr;
}

std::size_t SkeletonData::PointCount() const {
    std::size_t count = 0;
    for (const auto& part : parts) count += part.points.size();
    return count;
}

}  // namespace Vorlund::Engine
