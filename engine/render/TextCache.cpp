/*
 * Draws texts into textures once and hands the same texture out again while text and style stay
 * the same. Find normalises the style into a key, looks it up and on a miss has Render make the
 * texture with a font from Font, whose file Face resolved. Fonts stay open until destruction,
 * while textures are tied to the renderer given to Use, which must be called before Find can
 * return anything. EndFrame advances the frame count by which unused textures are dropped.
 */
#include "engine/render/TextCache.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/ResourceFolder.h"
#include "engine/render/SoftwareBlit.h"

namespace fs = std::filesystem;

namespace Vorlund::Engine {

namespace {
constexpr int MAX_PIXEL_SIZE = 512;
constexpr int MAX_OUTLINE = 16;

struct FaceFile {
    std::string_view name, file, systemFolder;
};
constexpr std::array<FaceFile, 4> FACES{{
    {Text::COMIC, "ComicNeue-Bold.otf", "/usr/share/fonts/opentype/comic-neue"},
    {Text::COMIC_REGULAR, "ComicNeue-Regular.otf", "/usr/share/fonts/opentype/comic-neue"},
    {Text::SANS, "DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu"},
    {Text::SANS_BOLD, "DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu"},
}};

// Alpha is left out, so colours that differ only in alpha share a texture.
Uint32 Rgb(SDL_Color c) { return (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b; }
SDL_Color FromRgb(Uint32 rgb) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
}
}  // namespace

fs::path TextCache::FontFile() {
    std::error_code ec;
    std::vector<fs::path> shipped;
    // With `ec`, a missing folder gives an empty loop instead of an exception.
    for (const auto& entry : fs::directory_iterator(ResourceFolder::Root() / "fonts", ec))
        if (entry.path().extension() == ".ttf") shipped.push_back(entry.path());
    // Directory order is unspecified; taking the smallest path makes the choice the same on every
    // run.
    if (!shipped.empty()) return *std::min_element(shipped.begin(), shipped.end());
    if (fs::is_regular_file(SYSTEM_FONT, ec)) return SYSTEM_FONT;
    return {};
}

fs::path TextCache::FontFile(std::string_view name) {
    std::error_code ec;
    for (const FaceFile& face : FACES) {
        if (face.name != name) continue;
        // The shipped folder comes first, so a font there wins over the system's.
        for (fs::path folder : {ResourceFolder::Root() / "fonts", fs::path(face.systemFolder)})
            if (fs::is_regular_file(folder / face.file, ec)) return folder / face.file;
        Log::Warning("font face '{}' ({}) is not installed; using the default face", name, face.file);
        break;
    }
    if (!name.empty() && std::none_of(FACES.begin(), FACES.end(), [&](const FaceFile& f) { return f.name == name; }))
        Log::Warning("no font face named '{}'; using the default face", name);
    return FontFile();
}

TextCache::TextCache() {
    fs::path fallback = FontFile();
    if (fallback.empty()) {
        Log::Warning("no font in resources/fonts nor at {}; texts are not drawn", SYSTEM_FONT);
        return;
    }
    // Index 0 with the empty name is the default face, so a style without a font name never
    // reaches the lookup by name.
    faceFiles_.emplace(0, fallback);
    faceIndex_.emplace("", 0);
    ttf_ = TTF_Init() == 0;
    if (!ttf_) Log::Warning("text drawing is off: {}", TTF_GetError());
}

TextCache::~TextCache() {
    // Textures and fonts must go before TTF_Quit, which ends the library the fonts belong to.
    Clear();
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttf_) TTF_Quit();
}

void TextCache::Use(SDL_Renderer* renderer) {
    if (renderer == renderer_) return;
    // Textures work only with the renderer that made them. Open fonts do not depend on it and are
    // kept.
    Clear();
    renderer_ = renderer;
}

void TextCache::Clear() {
    for (auto& [key, entry] : textures_)
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
    textures_.clear();
}

int TextCache::Face(std::string_view name) {
    if (auto it = faceIndex_.find(name); it != faceIndex_.end()) return it->second;
    // Resolved (and any warning given) once per name.
    int index = static_cast<int>(faceFiles_.size());
    faceFiles_.emplace(index, FontFile(name));
    faceIndex_.emplace(std::string(name), index);
    return index;
}

// The outline is part of the key because TTF_SetFontOutline changes the font itself; sharing one
// would outline plain text too. A failed open is stored as null, so it warns once and is not tried
// again.
TTF_Font* TextCache::Font(int face, int pixelSize, int outline) {
    auto key = std::make_tuple(face, pixelSize, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const fs::path& file = faceFiles_.at(face);
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!font)
        Log::Warning("font {} could not be opened at {} px: {}", file.string(), pixelSize, TTF_GetError());
    else if (outline > 0)
        TTF_SetFontOutline(font, outline);
    fonts_.emplace(key, font);
    return font;
}

const TextTexture* TextCache::Find(std::string_view text, const TextStyle& style) {
    if (!ttf_ || !renderer_ || text.empty() || style.pixelSize <= 0) return nullptr;
    // Values are limited before the key is built, so sizes 600 and 800 both become 512 and share
    // one texture. Without an outline its colour is set to 0, so styles differing only in that
    // unused colour share as well.
    int outline = std::clamp(style.outline, 0, MAX_OUTLINE);
    KeyView key{text,
                Face(style.font),
                std::min(style.pixelSize, MAX_PIXEL_SIZE),
                std::max(style.wrapWidth, 0),
                static_cast<int>(style.alignment),
                outline,
                Rgb(style.color),
                outline > 0 ? Rgb(style.outlineColor) : 0};
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        // Room is made before the new entry goes in, so the new one cannot be the one dropped. If
        // every entry was used this frame none is dropped, and the cache grows past the limit.
        if (textures_.size() >= MAX_TEXTURES) DropLeastRecentlyUsed();
        it = textures_
                 .emplace(Key{std::string(text), key.face, key.size, key.wrap, key.alignment, key.outline, key.rgb,
                              key.outlineRgb},
                          Entry{Render(key)})
                 .first;
    }
    it->second.lastUsed = frame_;
    // A failed rendering stays cached as an entry without a texture, so it is not repeated each
    // frame. The pointer leads into the entry and must not be kept after that is dropped.
    return it->second.rendered.texture ? &it->second.rendered : nullptr;
}

TextTexture TextCache::Render(const KeyView& key) {
    TTF_Font* font = Font(key.face, key.size, 0);
    if (!font) return {};
    static constexpr int ALIGN[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    // Set on each rendering because styles with different alignments share the font. The alignment
    // must be 0, 1 or 2 to index this table.
    TTF_SetFontWrappedAlign(font, ALIGN[key.alignment]);
    std::string text(key.text);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), FromRgb(key.rgb), static_cast<Uint32>(key.wrap));
    if (!surface) {
        Log::Warning("text '{}' could not be rendered: {}", text, TTF_GetError());
        return {};
    }
    if (key.outline > 0) {
        // The letters in their colour over the same letters grown by the outline.
        TTF_Font* grown = Font(key.face, key.size, key.outline);
        SDL_Surface* behind = nullptr;
        if (grown) {
            TTF_SetFontWrappedAlign(grown, ALIGN[key.alignment]);
            // The outline adds its width on both sides: a wrap of 200 with an outline of 3 becomes
            // 206. Zero stays zero, which breaks lines only at newlines.
            Uint32 wrap = key.wrap > 0 ? static_cast<Uint32>(key.wrap + 2 * key.outline) : 0;
            behind = TTF_RenderUTF8_Blended_Wrapped(grown, text.c_str(), FromRgb(key.outlineRgb), wrap);
        }
        // If the outline fails, the plain letters are still used.
        if (behind) {
            // The grown letters begin one outline further up and left, so the plain ones are
            // shifted by that much to sit in the middle.
            SDL_Rect at{key.outline, key.outline, surface->w, surface->h};
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(surface, nullptr, behind, &at);
            SDL_FreeSurface(surface);
            surface = behind;
        }
    }
    TextTexture result{SoftwareBlit::CreateTexture(renderer_, surface), surface->w, surface->h};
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
    // The sweep runs every 60th frame, so a texture can outlive its time by up to 59 frames.
    if (frame_ % 60 != 0) return;
    std::erase_if(textures_, [&](auto& item) {
        if (item.second.lastUsed + KEEP_FRAMES >= frame_) return false;
        if (item.second.rendered.texture) SDL_DestroyTexture(item.second.rendered.texture);
        return true;
    });
}

}  // namespace Vorlund::Engine
