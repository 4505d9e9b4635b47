#pragma once
#include <string>
#include <vector>

namespace Vorlund::Engine {

class SceneObject;

// Every animation a built template may play — the figures' start animations and the names
// its scripts list — looked up on the figures' rigs. One line per problem:
// "PATH: no animation 'NAME' on rig 'RIG'".
class AnimationCheck {
public:
    static std::vector<std::string> Problems(const SceneObject& root);
};

}  // namespace Vorlund::Engine
