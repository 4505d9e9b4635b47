/*
 * Places an interface object against the top or bottom of the real screen and may stretch its
 * graphic over it. Apply recomputes this from the current screen size at start and on every
 * update, so a resized screen is followed.
 */
#include "engine/visual/ScreenAnchor.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/visual/Canvas.h"
#include "engine/visual/Graphic.h"
#include "engine/visual/NamedEnumCodec.h"
#include "engine/visual/Screen.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(ScreenAnchor);

void FieldCodec<AnchorEdge>::Read(const nlohmann::json& v, AnchorEdge& out, Binder& b) {
    static constexpr std::pair<std::string_view, AnchorEdge> NAMES[] = {
        {"none", AnchorEdge::NONE}, {"top", AnchorEdge::TOP}, {"bottom", AnchorEdge::BOTTOM}};
    ReadNamedEnum(v, out, b, NAMES);
}

void ScreenAnchor::Apply() {
    Canvas* canvas = nullptr;
    // The search begins at the parent and stops at the nearest canvas.
    for (SceneObject* o = gameObject()->Parent(); o && !canvas; o = o->Parent()) canvas = o->GetComponent<Canvas>();
    if (!canvas) return;
    float factor = canvas->ScaleFactor();
    if (factor <= 0) return;
    // The screen in the canvas's reference pixels: wider or taller than the reference area.
    float halfW = Screen::Width() / factor * 0.5f, halfH = Screen::Height() / factor * 0.5f;
    // On a 720x1600 screen with a 720x1280 reference the factor is 1 and halfH is 800, so a margin
    // of 60 puts the centre at y = 740.
    if (edge == AnchorEdge::TOP) transform().localPosition.y = halfH - margin;
    if (edge == AnchorEdge::BOTTOM) transform().localPosition.y = -halfH + margin;
    // Overscan counts on both sides: 10 on that screen gives 740x1620.
    if (fill)
        if (auto* graphic = GetComponent<Graphic>()) graphic->size = {2 * (halfW + overscan), 2 * (halfH + overscan)};
}

void ScreenAnchor::Bind(Binder& b) {
    b.Field("edge", edge);
    b.Field("margin", margin);
    b.Field("fill", fill);
    b.Field("overscan", overscan);
}

}  // namespace Vorlund::Engine
