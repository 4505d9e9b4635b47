/*
 * Walks an object tree depth first and gathers a line of text for each animation name that its
 * figure cannot play. Names come from two sources, a figure's own start animation and the lists
 * scripts give through IAnimationNames, and both go through the same check. Nothing is played, and
 * an empty result means no problem was found.
 */
#include "engine/anim/AnimationCheck.h"

#include <fmt/format.h>

#include "engine/anim/AnimationNames.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/SceneObject.h"

namespace Vorlund::Engine {

namespace {

// Climbs to the root, putting each parent's name in front: Left under Stage under Quiz gives
// Quiz/Stage/Left.
std::string PathOf(const SceneObject* object) {
    std::string path;
    for (; object; object = object->Parent()) path = path.empty() ? object->name : object->name + "/" + path;
    return path;
}

// Adds at most one problem: no rig name, else a rig that does not load, else a missing animation.
void Check(const SkeletonAnimation& figure, const std::string& animation, std::vector<std::string>& problems) {
    const std::string path = PathOf(figure.gameObject());
    if (figure.SkeletonName().empty()) {
        problems.push_back(fmt::format("{}: animation '{}' on a figure without a rig", path, animation));
        return;
    }
    const SkeletonData* rig = SkeletonLibrary::Load(figure.SkeletonName());
    if (!rig) problems.push_back(fmt::format("{}: no rig '{}'", path, figure.SkeletonName()));
    else if (!rig->FindAnimation(animation))
        problems.push_back(fmt::format("{}: no animation '{}' on rig '{}'", path, animation, figure.SkeletonName()));
}

void Visit(const SceneObject& object, std::vector<std::string>& problems) {
    for (const auto& component : object.Components()) {
        if (const auto* figure = dynamic_cast<const SkeletonAnimation*>(component.get())) {
            if (!figure->StartAnimation().empty()) Check(*figure, figure->StartAnimation(), problems);
        }
        // Tested apart from the figure cast, so a component that is both has both sources checked.
        if (const auto* script = dynamic_cast<const IAnimationNames*>(component.get())) {
            std::vector<AnimationUse> uses;
            script->ListAnimations(uses);
            for (const AnimationUse& use : uses)
                if (use.figure && !use.name.empty()) Check(*use.figure, use.name, problems);
        }
    }
    for (const auto& child : object.Children()) Visit(*child, problems);
}

}  // namespace

std::vector<std::string> AnimationCheck::Problems(const SceneObject& root) {
    std::vector<std::string> problems;
    Visit(root, problems);
    return problems;
}

}  // namespace Vorlund::Engine
