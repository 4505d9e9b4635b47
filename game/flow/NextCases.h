#pragma once
#include <string>
#include <vector>

namespace Vorlund::Engine {
class SceneObject;
}

namespace Vorlund::Brackwater {

// The windows the player can open next from a window that shows now, by template name as the
// navigator opens them, the likeliest first and each once: a case's board items' targets and
// its scripts' going on and jumps; from Home and the prison's intro, the way into the story.
// What is read or drawn ahead of a switch is read for these.
struct NextCases {
    static std::vector<std::string> After(const Engine::SceneObject& window);
};

}  // namespace Vorlund::Brackwater
