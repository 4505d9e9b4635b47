/*
 * Turns a strip position into pictures on a drum. Show deals the few cells to the strip positions
 * around the middle, and ValueAt picks each one's symbol from the endless loop. Nothing is kept
 * between calls, so the caller passes the full position each time.
 */
#include "game/economy/ReelDrum.h"

#include <cmath>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/visual/Image.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(ReelDrum);

namespace {
// Half of pi in radians, where the cosine reaches 0 and a symbol is seen edge on.
constexpr float HALF_TURN = 1.5707964f;
constexpr float EDGE_SHADE = 0.45f;  // colour of a symbol at the window's edge
constexpr float BLUR_STRETCH = 0.15f;
constexpr float BLUR_FADE = 0.45f;
}  // namespace

void ReelDrum::Bind(Engine::Binder& b) {
    b.Field("cells", cells);
    b.Field("symbolSprites", symbolSprites);
    b.Field("radius", radius);
    b.Field("symbolAngle", symbolAngle);
    b.Field("firstValue", firstValue);
}

void ReelDrum::Awake() { Show(0); }

int32_t ReelDrum::ValueAt(int32_t position) const {
    const auto count = static_cast<int32_t>(symbolSprites.size());
    if (count == 0) return 0;
    // The second modulo lifts negative remainders: with 4 symbols and firstValue 2, position -3
    // gives -1, then 3.
    return ((firstValue + position) % count + count) % count;
}

void ReelDrum::Show(float symbols, float blur) {
    // Cells are dealt to the strip positions around the middle, lowest first.
    const auto nearest = static_cast<int32_t>(std::floor(symbols));
    // With 4 cells and symbols at 5.3 the positions are 4 to 7; at 1.27 radians apart only 5 and 6
    // face the window.
    const int32_t first = nearest - static_cast<int32_t>(cells.size() / 2) + 1;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Engine::Image* cell = cells[i].Get();
        if (!cell) continue;
        const int32_t position = first + static_cast<int32_t>(i);
        const float angle = (static_cast<float>(position) - symbols) * symbolAngle;
        const bool visible = std::fabs(angle) < HALF_TURN && !symbolSprites.empty();
        cell->gameObject()->SetActive(visible);
        if (!visible) continue;
        const float facing = std::cos(angle);
        cell->sprite = symbolSprites[static_cast<std::size_t>(ValueAt(position))];
        cell->transform().localPosition = {0, radius * std::sin(angle), 0};
        cell->transform().localScale = {1, facing * (1 + BLUR_STRETCH * blur), 1};
        const float shade = EDGE_SHADE + (1 - EDGE_SHADE) * facing;
        cell->color = {shade, shade, shade, 1 - BLUR_FADE * blur};
    }
}

}  // namespace Vorlund::Brackwater
