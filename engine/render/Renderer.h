#pragma once
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/DrawingPreload.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/WorldLayer.h"

namespace Vorlund::Engine {

// Draws the world each frame onto an SDL renderer: cleared to the main camera's
// background colour, the world layer through that camera, then the interface canvases.
// Without a target nothing is drawn (headless runs). The platform presents the frame.
// When a window asks for a cross-fade, the picture before it is kept and laid over the
// new frames, fading out (software targets only: others do not keep the last frame).
// A software target also keeps its picture from frame to frame, so only the part of the screen
// where the frame's draws differ from the last frame's is drawn again.
class Renderer final : public WorldSystem {
public:
    static constexpr FramePhase PHASE = FramePhase::Render;

    explicit Renderer(World& world) : world_(world) {}
    ~Renderer() override;

    // Where to draw: the screen is `viewport` of the renderer's output (its size is the
    // Screen's); what lies outside it is cleared black. Textures of a previous target are
    // dropped, so detach (null) before that renderer is destroyed. `pixels`: the software
    // renderer's picture, when the caller made it (an OffscreenTarget's): some fills go straight in.
    void SetTarget(SDL_Renderer* renderer, SDL_Rect viewport, SDL_Surface* pixels = nullptr);
    void Detach() { SetTarget(nullptr, {}); }
    bool HasTarget() const { return target_ != nullptr; }

    void Step(float dt) override { Draw(); }
    // Draws the current state now.
    void Draw();
    // On a software target, the last frame drawn again whole, for a target that lost its picture
    // (and to check that drawing only the changed part gives the same pixels).
    void Redraw();

    std::size_t LastDrawCalls() const { return batch_.DrawCalls(); }
    TextCache& Texts() { return texts_; }
    ShapeCache& Shapes() { return shapes_; }
    TextureLibrary& Textures() { return textures_; }
    // The windows that may open next (template names, the likeliest first): their drawings are
    // rendered ahead, in the idle moments PreloadAhead is called in.
    void ExpectWindows(std::vector<std::string> templates) { preload_.Expect(std::move(templates)); }
    // An idle moment, after the frame: hands on the next drawings to render ahead (none
    // without a target, so headless runs do no such work).
    void PreloadAhead() {
        if (target_) preload_.Step(textures_);
    }
    // Every drawing of the windows expected is rendered (or nothing is expected).
    bool PreloadDone() { return preload_.Idle() && !textures_.CollectAhead(); }
    // Whether the picture of the window before is still fading out.
    bool IsCrossFading() const { return oldPicture_ != nullptr; }
    // The box around the parts of the screen the last frame drew (all of it on a GPU or when
    // drawn whole; empty when nothing changed).
    SDL_Rect LastChanged() const { return lastChanged_; }

private:
    World& world_;
    SDL_Renderer* target_ = nullptr;
    SDL_Rect viewport_{};
    SDL_Surface* pixels_ = nullptr;
    GeometryBatch batch_;
    TextureLibrary textures_;
    DrawingPreload preload_;
    TextCache texts_;
    ShapeCache shapes_;
    WorldLayer worldLayer_;
    CanvasLayer canvasLayer_;
    SDL_Texture* oldPicture_ = nullptr;
    bool drewFrame_ = false;
    // What the kept picture was drawn for, besides the draws.
    struct Picture {
        int outputW = 0, outputH = 0;
        SDL_Color background{};
        bool operator==(const Picture& o) const {
            return outputW == o.outputW && outputH == o.outputH && background.r == o.background.r &&
                   background.g == o.background.g && background.b == o.background.b;
        }
    };
    Picture lastPicture_;
    bool fadedLastFrame_ = false;
    SDL_Rect lastChanged_{};

    void Clear(SDL_Color background, bool bars);
    void KeepOldPicture();
    void DrawOldPicture();
    void DropOldPicture();
};

}  // namespace Vorlund::Engine
