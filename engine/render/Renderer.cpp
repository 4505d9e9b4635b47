#include "engine/render/Renderer.h"

#include "engine/visual/Camera.h"

namespace Vorlund::Engine {

Renderer::~Renderer() { Detach(); }

void Renderer::SetTarget(SDL_Renderer* renderer, SDL_Rect viewport) {
    target_ = renderer;
    viewport_ = viewport;
    textures_.Use(renderer);
    texts_.Use(renderer);
}

void Renderer::Draw() {
    if (!target_) return;
    Camera* camera = Camera::Main();
    SDL_Color background = ToSdlColor(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(target_, &outputW, &outputH);
    bool bars = viewport_.w < outputW || viewport_.h < outputH;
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

    batch_.Begin(target_);
    if (camera) worldLayer_.Draw(world_, *camera, batch_, textures_);
    canvasLayer_.Draw(world_, batch_, textures_, texts_);
    batch_.Flush();
    texts_.EndFrame();
}

}  // namespace Vorlund::Engine
