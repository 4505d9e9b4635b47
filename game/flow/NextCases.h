#pragma once
#include <string>
#include <vector>

namespace Vorlund::Engine {
class SceneObject;
}

namespace Vorlund::Brackwater {

// The windows the player can open next from a window that shows now, by template name as the
// navigator opens them, the likeliest first and each once: a case's board items' targets, its
// scripts' going on and jumps, and the map its board opens; from Home and the prison's intro,
// the way into the story and the map; from the map, the chapter selected and the others open.
// What is read or drawn ahead of a switch is read for these.
struct NextCases {
    static std::vector<std::string> After(const Engine::SceneObject& window);
    // From what shows now: the popup on top's ways on (the map's chapters), then the window's.
    static std::vector<std::string> Now();
    // What to draw ahead for `next`: the game scene first, whose bar and panels show over every
    // window (their pictures are not the windows' own), then the windows.
    static std::vector<std::string> Drawn(std::vector<std::string> next);
};

}  // namespace Vorlund::Brackwater
