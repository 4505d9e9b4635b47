#include "engine/render/TextureLibrary.h"

#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"
#include "engine/platform/ResourceFolder.h"
#include "engine/visual/ImageRegistry.h"

namespace fs = std::filesystem;

namespace Vorlund::Engine {

namespace {
fs::path& RootPath() {
    static fs::path root = ResourceFolder::Root() / "sprites";
    return root;
}
}  // namespace

void TextureLibrary::SetRoot(fs::path folder) { RootPath() = std::move(folder); }
const fs::path& TextureLibrary::Root() { return RootPath(); }

TextureLibrary::~TextureLibrary() { Clear(); }

void TextureLibrary::Use(SDL_Renderer* renderer) {
    if (renderer == renderer_) return;
    Clear();
    renderer_ = renderer;
}

void TextureLibrary::Clear() {
    for (auto& [name, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
    textures_.clear();
}

SDL_Texture* TextureLibrary::Find(std::string_view name) {
    if (name.empty() || !renderer_) return nullptr;
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    std::string key(name);
    SDL_Texture* texture = Load(key);
    textures_.emplace(std::move(key), texture);
    return texture;
}

SDL_Texture* TextureLibrary::Load(const std::string& name) const {
    fs::path file = Root() / (name + ".png");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        Log::Info("no picture '{}' in {}; drawing a placeholder", name, Root().string());
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) {
        Log::Warning("picture {} could not be read: {}; drawing a placeholder", file.string(), IMG_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        ImageRegistry::Register(name, {static_cast<float>(surface->w), static_cast<float>(surface->h)});
    } else {
        Log::Warning("picture {} could not be made a texture: {}", file.string(), SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace Vorlund::Engine
