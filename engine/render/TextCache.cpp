#include "engine/render/TextCache.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/ResourceFolder.h"

namespace fs = std::filesystem;

namespace Vorlund::Engine {

namespace {
constexpr int MAX_PIXEL_SIZE = 512;
}  // namespace

fs::path TextCache::FontFile() {
    std::error_code ec;
    std::vector<fs::path> shipped;
    for (const auto& entry : fs::directory_iterator(ResourceFolder::Root() / "fonts", ec))
        if (entry.path().extension() == ".ttf") shipped.push_back(entry.path());
    if (!shipped.empty()) return *std::min_element(shipped.begin(), shipped.end());
    if (fs::is_regular_file(SYSTEM_FONT, ec)) return SYSTEM_FONT;
    return {};
}

TextCache::TextCache() : fontFile_(FontFile()) {
    if (fontFile_.empty()) {
        Log::Warning("no font in resources/fonts nor at {}; texts are not drawn", SYSTEM_FONT);
        return;
    }
    ttf_ = TTF_Init() == 0;
    if (!ttf_) Log::Warning("text drawing is off: {}", TTF_GetError());
}

TextCache::~TextCache() {
    Clear();
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttf_) TTF_Quit();
}

void TextCache::Use(SDL_Renderer* renderer) {
    if (renderer == renderer_) return;
    Clear();
    renderer_ = renderer;
}

void TextCache::Clear() {
    for (auto& [key, entry] : textures_)
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
    textures_.clear();
}

TTF_Font* TextCache::Font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontFile_.string().c_str(), pixelSize);
    if (!font) Log::Warning("font {} could not be opened at {} px: {}", fontFile_.string(), pixelSize, TTF_GetError());
    fonts_.emplace(pixelSize, font);
    return font;
}

const TextTexture* TextCache::Find(std::string_view text, int pixelSize, int wrapWidth, TextAlignment alignment,
                                   SDL_Color color) {
    if (!ttf_ || !renderer_ || text.empty() || pixelSize <= 0) return nullptr;
    Uint32 rgb = (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b;
    KeyView key{text, std::min(pixelSize, MAX_PIXEL_SIZE), std::max(wrapWidth, 0), static_cast<int>(alignment), rgb};
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        if (textures_.size() >= MAX_TEXTURES) DropLeastRecentlyUsed();
        it = textures_.emplace(Key{std::string(text), key.size, key.wrap, key.alignment, rgb}, Entry{Render(key)}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.rendered.texture ? &it->second.rendered : nullptr;
}

TextTexture TextCache::Render(const KeyView& key) {
    TTF_Font* font = Font(key.size);
    if (!font) return {};
    static constexpr int ALIGN[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(font, ALIGN[key.alignment]);
    std::string text(key.text);
    SDL_Color color{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8), static_cast<Uint8>(key.rgb), 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, static_cast<Uint32>(key.wrap));
    if (!surface) {
        Log::Warning("text '{}' could not be rendered: {}", text, TTF_GetError());
        return {};
    }
    TextTexture result{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (result.texture) SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
    return result;
}

void TextCache::DropLeastRecentlyUsed() {
    auto oldest = std::min_element(textures_.begin(), textures_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUsed < b.second.lastUsed;
    });
    if (oldest == textures_.end() || oldest->second.lastUsed == frame_) return;  // this frame draws it
    if (oldest->second.rendered.texture) SDL_DestroyTexture(oldest->second.rendered.texture);
    textures_.erase(oldest);
}

void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    std::erase_if(textures_, [&](auto& item) {
        if (item.second.lastUsed + KEEP_FRAMES >= frame_) return false;
        if (item.second.rendered.texture) SDL_DestroyTexture(item.second.rendered.texture);
        return true;
    });
}

}  // namespace Vorlund::Engine
