#pragma once
#include <string>

#include "engine/content/Binder.h"
#include "engine/visual/Graphic.h"

namespace Vorlund::Engine {

enum class TextAlignment { LEFT, CENTER, RIGHT };

template <>
struct FieldCodec<TextAlignment> {
    static void Read(const nlohmann::json& v, TextAlignment& out, Binder& b);
};

// A line or block of text on a canvas, laid out inside `size`.
class Text final : public Graphic {
public:
    std::string text;
    int fontSize = 14;  // reference pixels
    TextAlignment alignment = TextAlignment::CENTER;

    void Bind(Binder& b) override;
};

}  // namespace Vorlund::Engine
