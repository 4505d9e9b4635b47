#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/visual/Screen.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// After the renderer's frame, which draws only what changed since the frame before, the same
// frame drawn whole: both pictures must be the same, pixel for pixel.
class WholeFrameCheck final : public Engine::WorldSystem {
public:
    static constexpr Engine::FramePhase PHASE = Engine::FramePhase::Render;
    explicit WholeFrameCheck(Engine::World&) {}

    Engine::Renderer* renderer = nullptr;
    SDL_Surface* pixels = nullptr;
    int every = 1;  // frames between checks
    int frames = 0, checked = 0, partial = 0, nothingDrawn = 0, differing = 0;
    std::string firstDifference;

    void Step(float) override {
        if (!renderer || !pixels) return;
        const SDL_Rect changed = renderer->LastChanged();
        partial += changed.w * changed.h < pixels->w * pixels->h;
        nothingDrawn += SDL_RectEmpty(&changed);
        if (frames++ % every != 0) return;
        ++checked;
        const auto* bytes = static_cast<const unsigned char*>(pixels->pixels);
        drawn_.assign(bytes, bytes + static_cast<std::size_t>(pixels->pitch) * pixels->h);
        renderer->Redraw();
        for (int y = 0; y < pixels->h; ++y) {
            const auto* a = reinterpret_cast<const Uint32*>(drawn_.data() + y * pixels->pitch);
            const auto* b = reinterpret_cast<const Uint32*>(bytes + y * pixels->pitch);
            if (std::memcmp(a, b, pixels->w * sizeof(Uint32)) == 0) continue;
            ++differing;
            if (firstDifference.empty()) {
                int x = 0;
                while (a[x] == b[x]) ++x;
                char line[160];
                std::snprintf(line, sizeof line, "frame %d: pixel (%d, %d) %08x drawn in part, %08x whole; changed %d,%d %dx%d",
                              frames - 1, x, y, a[x], b[x], changed.x, changed.y, changed.w, changed.h);
                firstDifference = line;
            }
            break;
        }
    }

private:
    std::vector<unsigned char> drawn_;
};

class PartialRedraw : public ::testing::TestWithParam<SceneRow> {};

// Every frame of the scene, played as its row plays it and on to its outcome's panel, drawn in
// part; every third one checked against the whole frame.
TEST_P(PartialRedraw, DrawsTheSamePixelsAsWholeFrames) {
    const SceneRow& row = GetParam();
    SceneDriver driver;
    Engine::World& world = driver.Headless().world();
    Engine::OffscreenTarget target(Engine::Screen::Width(), Engine::Screen::Height());
    auto& renderer = world.System<Engine::Renderer>();
    renderer.SetTarget(target.Renderer(), target.Area(), target.Surface());
    auto& check = world.System<WholeFrameCheck>();
    check.renderer = &renderer;
    check.pixels = target.Surface();
    check.every = 3;

    driver.Open(row.caseId, row.variantId);
    if (row.act) row.act(driver);
    driver.RunToOutcome(row.timeout > 0 ? row.timeout : row.at + 2);
    driver.Run(1.5);
    check.renderer = nullptr;
    renderer.Detach();

    EXPECT_EQ(check.differing, 0) << check.firstDifference;
    EXPECT_GT(check.checked, 10);
    // Frames drawn in part, or this compares nothing (a pan or a cross-fade draws whole frames).
    EXPECT_GE(check.partial, 10) << "of " << check.frames << " frames";
}

// A spread of the scene table: figures walking, boards, fails and their panels, pans.
std::vector<SceneRow> SomeRows() {
    std::vector<SceneRow> some;
    const std::vector<SceneRow>& rows = SceneRows();
    for (std::size_t i = 0; i < rows.size(); i += 9) some.push_back(rows[i]);
    return some;
}

std::string Name(const ::testing::TestParamInfo<SceneRow>& info) {
    std::string name = "R" + std::to_string(info.index) + "_";
    for (char c : info.param.caseId) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, PartialRedraw, ::testing::ValuesIn(SomeRows()), Name);

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
