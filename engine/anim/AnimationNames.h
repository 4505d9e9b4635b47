#pragma once
#include <string>
#include <vector>

namespace Vorlund::Engine {

class SkeletonAnimation;

// One animation a script may play on a figure.
struct AnimationUse {
    const SkeletonAnimation* figure = nullptr;
    std::string name;
};

// Implemented by every script that plays skeleton animations by name, so that the content
// check can prove each name exists on its figure's rig before a player meets the scene.
class IAnimationNames {
public:
    virtual ~IAnimationNames() = default;
    virtual void ListAnimations(std::vector<AnimationUse>& out) const = 0;
};

}  // namespace Vorlund::Engine
