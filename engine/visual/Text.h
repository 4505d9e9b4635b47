#pragma once
#include <string>

#include "engine/content/Binder.h"
#include "engine/visual/Graphic.h"

namespace Vorlund::Engine {

enum class TextAlignment { LEFT, CENTER, RIGHT };
enum class VerticalAlignment { TOP, MIDDLE, BOTTOM };

template <>
struct FieldCodec<TextAlignment> {
    static void Read(const nlohmann::json& v, TextAlignment& out, Binder& b);
};
template <>
struct FieldCodec<VerticalAlignment> {
    static void Read(const nlohmann::json& v, VerticalAlignment& out, Binder& b);
};

// A line or block of text on a canvas, laid out inside `size`: lines wrap at its width.
class Text final : public Graphic {
public:
    // Faces by name. Comic lettering for captions, titles and buttons; a sans with digits of
    // one width for numbers, so a counter never changes width while it counts.
    static constexpr const char* COMIC = "comic";
    static constexpr const char* COMIC_REGULAR = "comic-regular";
    static constexpr const char* SANS = "sans";
    static constexpr const char* SANS_BOLD = "sans-bold";
    static constexpr int MIN_FIT_SIZE = 12;

    std::string text;
    int fontSize = 14;  // reference pixels
    TextAlignment alignment = TextAlignment::CENTER;
    // Where the lines sit inside `size`: a text typed out line by line stays put from the top.
    VerticalAlignment verticalAlignment = VerticalAlignment::MIDDLE;
    std::string font;  // a face above; empty is the default face
    float outlineWidth = 0;  // reference pixels around each letter
    Color outlineColor{0x2b / 255.0f, 0x2b / 255.0f, 0x2b / 255.0f, 1};
    // A block taller than `size` is drawn smaller, down to MIN_FIT_SIZE, until it fits.
    bool shrinkToFit = false;

    void Bind(Binder& b) override;
};

}  // namespace Vorlund::Engine
