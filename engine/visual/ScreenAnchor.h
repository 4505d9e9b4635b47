#pragma once
#include "engine/content/Binder.h"
#include "engine/core/Component.h"

namespace Vorlund::Engine {

// Which side of the screen an interface object keeps to.
enum class AnchorEdge { NONE, TOP, BOTTOM };

template <>
struct FieldCodec<AnchorEdge> {
    static void Read(const nlohmann::json& v, AnchorEdge& out, Binder& b);
};

// Keeps an interface object (a child of its canvas) at a distance from the top or bottom
// of the screen, and may stretch its graphic over the whole screen, so that tall phones
// show the bars at their edges and the backgrounds without gaps. On the reference screen
// it changes nothing that the template does not say.
class ScreenAnchor final : public Component {
public:
    AnchorEdge edge = AnchorEdge::NONE;
    float margin = 0;  // reference pixels from the edge to the object's centre
    bool fill = false;  // the object's graphic covers the screen (plus `overscan` on each side)
    float overscan = 0;

    void Start() override { Apply(); }
    void Update() override { Apply(); }
    void Apply();

    void Bind(Binder& b) override;
};

}  // namespace Vorlund::Engine
