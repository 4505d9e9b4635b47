#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Vorlund::Engine {

class Template;
class TextureLibrary;

// Renders ahead the drawings of the windows that may open next, at the sizes they will first be
// shown at on this screen, so that the first frame of the next window rasterises nothing.
// Which windows those are is the caller's to say (the ways on from the window shown now).
class DrawingPreload {
public:
    struct Wanted {
        std::string name;
        int width = 0, height = 0;  // pixels
        bool operator==(const Wanted&) const = default;
    };
    // The drawings a template shows, each at the pixels it covers: sprites through the template's
    // camera (the main one's, or a default one, if it brings none), images through their canvas.
    // Every object counts, shown at the start or not (a board shows later). Each once.
    static std::vector<Wanted> DrawingsOf(const Template& window);

    // The windows expected next, by template name, the likeliest first; replaces those before.
    void Expect(std::vector<std::string> templates);
    // At an idle moment: reads the next expected template's drawings and hands the library what
    // it can take now. While the same windows stay expected, their drawings are asked for again
    // every REFRESH_FRAMES steps, so a long wait on a board does not see them dropped.
    void Step(TextureLibrary& textures);
    // Everything expected has been handed to the library.
    bool Idle() const { return next_ >= templates_.size() && wanted_.empty(); }
    static constexpr std::uint64_t REFRESH_FRAMES = 600;

private:
    std::vector<std::string> templates_;
    std::size_t next_ = 0;         // of templates_, the next to read
    std::vector<Wanted> wanted_;   // read, not yet taken by the library
    std::uint64_t steps_ = 0;
};

}  // namespace Vorlund::Engine
