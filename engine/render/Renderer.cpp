/*
 * Draws a frame in one of two ways, chosen by what the batch reports after Begin. On a software
 * target the layers' draws are recorded first, then replayed whole or only inside the rectangles
 * that changed; otherwise the target is cleared before the layers run. During a cross-fade a copy
 * of an earlier frame is blended on top. SetTarget forgets what is known of the last picture, so
 * the first frame after it is drawn whole.
 */
#include "engine/render/Renderer.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SoftwareBlit.h"
#include "engine/visual/Camera.h"
#include "engine/visual/ScreenTransition.h"

namespace Vorlund::Engine {

Renderer::~Renderer() { Detach(); }

void Renderer::SetTarget(SDL_Renderer* renderer, SDL_Rect viewport, SDL_Surface* pixels) {
    // The kept picture is a texture of the renderer being left, so it is destroyed before the
    // target changes.
    DropOldPicture();
    target_ = renderer;
    pixels_ = renderer ? pixels : nullptr;
    viewport_ = viewport;
    drewFrame_ = false;
    lastPicture_ = {};
    textures_.Use(renderer);
    texts_.Use(renderer);
    shapes_.Use(renderer);
}

void Renderer::DropOldPicture() {
    if (oldPicture_) SDL_DestroyTexture(oldPicture_);
    oldPicture_ = nullptr;
}

// Must run before the new frame is drawn, while the target still holds the last one. A request in
// the middle of a fade copies the mix then on screen. On failure no picture is kept and the new
// frame simply appears without a fade.
void Renderer::KeepOldPicture() {
    DropOldPicture();
    SDL_RendererInfo info{};
    if (!drewFrame_ || SDL_GetRendererInfo(target_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return;
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, viewport_.w, viewport_.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!pixels) return;
    SDL_RenderSetViewport(target_, nullptr);
    if (SDL_RenderReadPixels(target_, &viewport_, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) == 0) {
        oldPicture_ = SoftwareBlit::CreateTexture(target_, pixels);
        if (oldPicture_) SDL_SetTextureBlendMode(oldPicture_, SDL_BLENDMODE_BLEND);
    } else {
        Log::Info("cross-fade skipped: the last frame could not be read: {}", SDL_GetError());
    }
    SDL_FreeSurface(pixels);
}

void Renderer::DrawOldPicture() {
    auto* transition = world_.FindSystem<ScreenTransition>();
    float alpha = transition ? transition->OldPictureAlpha() : 0;
    // The end of the fade, or a world without the transition system, frees the picture, and
    // IsCrossFading turns false.
    if (alpha <= 0) return DropOldPicture();
    const Uint8 strength = static_cast<Uint8>(std::lround(alpha * 255));
    SDL_Rect screen{0, 0, viewport_.w, viewport_.h};
    // SDL's queued draws are flushed before the surface is written directly, or they would land on
    // top of the old picture. If the direct blend reports false, SDL's own copy below does the
    // work.
    if (pixels_) {
        // Laid over the whole screen every frame of the fade: SDL's own blend of it is slow.
        SDL_RenderFlush(target_);
        // The same area in two coordinate systems: with a viewport {40, 0, 1200, 800}, `screen`
        // starts at (0, 0) and this one at (40, 0).
        const SDL_Rect onPicture{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
        if (SoftwareBlit::Draw(oldPicture_, {screen, onPicture, SDL_FLIP_NONE, {255, 255, 255, strength}, false},
                               pixels_, onPicture))
            return;
    }
    SDL_SetTextureAlphaMod(oldPicture_, strength);
    SDL_RenderCopy(target_, oldPicture_, nullptr, &screen);
}

// Leaves the viewport set and blending on, as the draws that follow need. With bars the output is
// cleared black and the background is then filled inside the viewport only.
void Renderer::Clear(SDL_Color background, bool bars) {
    SDL_RenderSetViewport(target_, nullptr);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_Color clear = bars ? SDL_Color{0, 0, 0, 255} : background;
    SDL_SetRenderDrawColor(target_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(target_);  // the whole output, viewport or not
    SDL_RenderSetViewport(target_, &viewport_);
    if (bars) {
        SDL_SetRenderDrawColor(target_, background.r, background.g, background.b, 255);
        SDL_Rect screen{0, 0, viewport_.w, viewport_.h};
        SDL_RenderFillRect(target_, &screen);
    }
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

// Begin is not followed by Record here, so Replay can run the draws the last frame recorded.
// outputW stays 0 until a software frame has been drawn, which rules out a target with nothing to
// replay.
void Renderer::Redraw() {
    if (!target_ || !drewFrame_ || lastPicture_.outputW == 0) return;
    SDL_RenderSetViewport(target_, &viewport_);
    batch_.Begin(target_, pixels_);
    if (!batch_.Software()) return;
    Clear(lastPicture_.background, viewport_.w < lastPicture_.outputW || viewport_.h < lastPicture_.outputH);
    batch_.Replay(nullptr);
    batch_.Flush();
    if (oldPicture_) DrawOldPicture();
    lastChanged_ = {0, 0, viewport_.w, viewport_.h};
}

void Renderer::Draw() {
    if (!target_) return;
    if (auto* transition = world_.FindSystem<ScreenTransition>(); transition && transition->TakeRequest())
        KeepOldPicture();
    Camera* camera = Camera::Main();
    SDL_Color background = ToSdlColor(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(target_, &outputW, &outputH);
    bool bars = viewport_.w < outputW || viewport_.h < outputH;

    SDL_RenderSetViewport(target_, &viewport_);
    batch_.Begin(target_, pixels_);
    // A software target keeps its picture: the frame is recorded, then drawn where it changed.
    const bool partial = batch_.Software();
    // The clear has to wait when recording: which parts need it is known only once both layers
    // have handed in their draws.
    if (partial) {
        batch_.Record();
    } else {
        Clear(background, bars);
        lastChanged_ = {0, 0, viewport_.w, viewport_.h};
    }
    if (camera) worldLayer_.Draw(world_, *camera, batch_, textures_);
    canvasLayer_.Draw(world_, batch_, {textures_, texts_, shapes_});
    if (partial) {
        const Picture picture{outputW, outputH, background};
        // The picture kept is of the frame before unless the target, the output or the background
        // changed, or the window before was laid over it.
        bool whole = !drewFrame_ || oldPicture_ || fadedLastFrame_ || !(picture == lastPicture_);
        const std::vector<SDL_Rect> changed = whole ? std::vector<SDL_Rect>{} : batch_.Changed();
        // The parts' areas are added up and weighed as a percentage of the viewport, while
        // `around` grows to the box holding them all: {0, 0, 10, 10} and {20, 0, 10, 10} give 200
        // pixels and {0, 0, 30, 10}.
        long pixels = 0;
        SDL_Rect around{};
        for (const SDL_Rect& part : changed) {
            pixels += static_cast<long>(part.w) * part.h;
            if (SDL_RectEmpty(&around)) around = part;
            else SDL_UnionRect(&around, &part, &around);
        }
        // Mostly changed: drawn whole, without clipping every draw.
        whole = whole || pixels * 100 >= static_cast<long>(viewport_.w) * viewport_.h * DrawList::MOSTLY_CHANGED;
        if (whole) {
            Clear(background, bars);
            batch_.Replay(nullptr);
        } else {
            // Each part is overwritten with the background, unblended, so nothing of the old
            // pixels shows through the replayed draws. The bars need no repainting: a new output
            // size forces a whole draw, and a new viewport comes through SetTarget.
            for (const SDL_Rect& part : changed) {
                SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(target_, background.r, background.g, background.b, 255);
                SDL_RenderFillRect(target_, &part);
                SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
                batch_.Replay(&part);
            }
        }
        lastPicture_ = picture;
        lastChanged_ = whole ? SDL_Rect{0, 0, viewport_.w, viewport_.h} : around;
    }
    batch_.Flush();
    // Set before DrawOldPicture, which may drop the picture. KeepOldPicture can drop it too while
    // its pixels are still on the target, and this flag then makes the next frame whole.
    fadedLastFrame_ = oldPicture_ != nullptr;
    if (oldPicture_) DrawOldPicture();
    // The caches age only after the flush, since ShapeCache destroys textures here.
    texts_.EndFrame();
    shapes_.EndFrame();
    textures_.EndFrame();
    drewFrame_ = true;
}

}  // namespace Vorlund::Engine
