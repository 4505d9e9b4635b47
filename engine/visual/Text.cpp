/*
 * Binds a text component's fields from content and reads its two alignment enums from JSON. Each
 * codec passes ReadNamedEnum a table pairing names with enum values, and Text::Bind has Graphic
 * bind the inherited fields before adding its own.
 */
#include "engine/visual/Text.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/visual/NamedEnumCodec.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(Text);

void FieldCodec<TextAlignment>::Read(const nlohmann::json& v, TextAlignment& out, Binder& b) {
    // The name "center" selects TextAlignment::CENTER. A value added to the enum needs a row here
    // too, or content has no name for it.
    static constexpr std::pair<std::string_view, TextAlignment> NAMES[] = {
        {"left", TextAlignment::LEFT}, {"center", TextAlignment::CENTER}, {"right", TextAlignment::RIGHT}};
    ReadNamedEnum(v, out, b, NAMES);
}

void FieldCodec<VerticalAlignment>::Read(const nlohmann::json& v, VerticalAlignment& out, Binder& b) {
    static constexpr std::pair<std::string_view, VerticalAlignment> NAMES[] = {
        {"top", VerticalAlignment::TOP}, {"middle", VerticalAlignment::MIDDLE}, {"bottom", VerticalAlignment::BOTTOM}};
    ReadNamedEnum(v, out, b, NAMES);
}

void Text::Bind(Binder& b) {
    Graphic::Bind(b);
    b.Field("text", text);
    b.Field("fontSize", fontSize);
    b.Field("alignment", alignment);
    b.Field("verticalAlignment", verticalAlignment);
    b.Field("font", font);
    b.Field("outlineWidth", outlineWidth);
    b.Field("outlineColor", outlineColor);
    b.Field("shrinkToFit", shrinkToFit);
}

}  // namespace Vorlund::Engine
