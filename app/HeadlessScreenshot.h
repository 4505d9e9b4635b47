#pragma once
#include <string>

namespace Vorlund::Engine {
class World;
}

namespace Vorlund::App {

// Draws the world's current state off screen at the screen's size and saves it as a PNG;
// headless play costs no drawing until a picture is asked for.
class HeadlessScreenshot {
public:
    // False, with the reason logged, when it could not be drawn or written.
    static bool Save(Engine::World& world, const std::string& file);
};

}  // namespace Vorlund::App
