#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/content/TemplateLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareBlit.h"
#include "engine/render/SoftwareFill.h"
#include "engine/visual/Screen.h"

using namespace Vorlund::Engine;

namespace {

// A window drawn by the software renderer at the reference size, after a second of play.
// `moving`: the world steps a frame before each drawing (not timed), which draws what changed;
// otherwise the same frame is drawn whole again and again.
void DrawWindow(benchmark::State& state, const char* name, bool moving) {
    Random::InitState(1);
    World world;
    Template* window = TemplateLibrary::Load(name);
    if (!window || !window->Instantiate(world)) {
        state.SkipWithError("no such template");
        return;
    }
    world.RunFor(1);
    OffscreenTarget target(Screen::Width(), Screen::Height());
    Renderer renderer(world);  // not the world's: its steps do not draw
    renderer.SetTarget(target.Renderer(), target.Area(), target.Surface());
    renderer.Draw();  // texts rendered once, as in every later frame
    double changed = 0;
    for (auto _ : state) {
        if (moving) {
            state.PauseTiming();
            world.Tick(World::FIXED_STEP);
            state.ResumeTiming();
            renderer.Draw();
            changed += static_cast<double>(renderer.LastChanged().w) * renderer.LastChanged().h;
        } else {
            renderer.Redraw();
        }
        benchmark::DoNotOptimize(target.Surface()->pixels);
    }
    state.counters["drawCalls"] = static_cast<double>(renderer.LastDrawCalls());
    if (moving)
        state.counters["changedShare"] =
            changed / static_cast<double>(state.iterations()) / (Screen::Width() * static_cast<double>(Screen::Height()));
    renderer.Detach();
}
// The showcase: rigs, sprites, a fire, texts, a button.
void BM_DrawFrame(benchmark::State& state) { DrawWindow(state, "Showcase", true); }
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);
void BM_DrawWholeFrame(benchmark::State& state) { DrawWindow(state, "Showcase", false); }
BENCHMARK(BM_DrawWholeFrame)->Unit(benchmark::kMillisecond);

// Home: a brick scene under the interface kit's shapes, icons and lettering.
void BM_DrawHomeFrame(benchmark::State& state) { DrawWindow(state, "Home", true); }
BENCHMARK(BM_DrawHomeFrame)->Unit(benchmark::kMillisecond);

// A translucent rectangle (a dimmer) blended over a whole picture of the reference size; an
// odd width leaves a tail of single pixels on each row.
void BM_SoftwareFillBlend(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = Screen::Height();
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(pixels, nullptr, 0xff336699u);
    for (auto _ : state) {
        SoftwareFill::Blend(pixels, {0, 0, width, height}, {10, 20, 30, 140});
        benchmark::DoNotOptimize(pixels->pixels);
    }
    // Billions of pixels per second, inverted: nanoseconds per pixel.
    state.counters["nsPerPixel"] = benchmark::Counter(static_cast<double>(width) * height * 1e-9,
                                                      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    SDL_FreeSurface(pixels);
}
BENCHMARK(BM_SoftwareFillBlend)->Arg(720)->Arg(717)->Unit(benchmark::kMicrosecond);

// One picture copied onto a screen-sized target by SoftwareBlit: the cost per target pixel.
// The picture is drawn as sprites are: a solid blob with a soft edge, see-through around it,
// and a translucent band down its middle.
void CopyPicture(benchmark::State& state, SDL_Rect dst, int flip, SDL_Color mod, bool overwrite) {
    constexpr int SIDE = 512;
    std::vector<Uint32> pixels(SIDE * SIDE);
    std::mt19937 random(3);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            const float off = std::hypot(x - SIDE / 2.0f, y - SIDE / 2.0f) - SIDE * 0.4f;  // past the edge
            float alpha = std::clamp(0.5f - off / 8, 0.0f, 1.0f);
            if (std::abs(x - SIDE / 2) < SIDE / 8) alpha *= 0.6f;
            const Uint32 a = overwrite ? 255 : static_cast<Uint32>(std::lround(alpha * 255));
            pixels[y * SIDE + x] = (a << 24) | (random() & 0x00ffffffu);
        }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    const SoftwareBlit::Picture picture{pixels.data(), SIDE * 4, SIDE, SIDE};
    const SoftwareBlit::Copy copy{{0, 0, SIDE, SIDE}, dst, flip, mod, overwrite};
    const SDL_Rect all{0, 0, target->w, target->h};
    for (auto _ : state) {
        SoftwareBlit::Draw(picture, copy, target, all);
        benchmark::DoNotOptimize(target->pixels);
        benchmark::ClobberMemory();
    }
    state.counters["nsPerPixel"] = benchmark::Counter(static_cast<double>(state.iterations()) * dst.w * dst.h,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    SDL_FreeSurface(target);
}
constexpr SDL_Color PLAIN{255, 255, 255, 255};
void BM_BlitBlend(benchmark::State& state) { CopyPicture(state, {100, 200, 512, 512}, SDL_FLIP_NONE, PLAIN, false); }
BENCHMARK(BM_BlitBlend);
void BM_BlitBlendTinted(benchmark::State& state) {
    CopyPicture(state, {100, 200, 512, 512}, SDL_FLIP_NONE, {200, 180, 255, 160}, false);
}
BENCHMARK(BM_BlitBlendTinted);
void BM_BlitOverwrite(benchmark::State& state) { CopyPicture(state, {100, 200, 512, 512}, SDL_FLIP_NONE, PLAIN, true); }
BENCHMARK(BM_BlitOverwrite);
void BM_BlitBlendScaled(benchmark::State& state) { CopyPicture(state, {10, 100, 700, 900}, SDL_FLIP_NONE, PLAIN, false); }
BENCHMARK(BM_BlitBlendScaled);
void BM_BlitBlendMirrored(benchmark::State& state) {
    CopyPicture(state, {100, 200, 512, 512}, SDL_FLIP_HORIZONTAL, PLAIN, false);
}
BENCHMARK(BM_BlitBlendMirrored);

}  // namespace
