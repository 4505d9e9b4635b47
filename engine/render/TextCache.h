#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/visual/Text.h"

namespace Vorlund::Engine {

// A line or block of text rendered once in its colour, to be drawn untinted (only its
// alpha may still vary).
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // pixels
};

// Texts rendered with SDL_ttf and kept as textures of one renderer, by string, pixel
// size, wrap width, alignment and colour, so a label costs a render only when it changes.
// The colour is rendered in rather than tinted at drawing time: tinted copies take the
// software renderer's slow path. Alpha is left out, so a fade does not render again.
// Textures unused for a few seconds are dropped, and the least recently used one when
// there are too many (a text whose colour is tweened renders every frame).
class TextCache {
public:
    static constexpr const char* SYSTEM_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr std::uint64_t KEEP_FRAMES = 180;
    static constexpr std::size_t MAX_TEXTURES = 128;

    // The first .ttf in resources/fonts, else the system font; empty when neither exists.
    static std::filesystem::path FontFile();

    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Forgets every texture (they belong to the renderer in use) and takes another renderer.
    void Use(SDL_Renderer* renderer);
    // Null when there is nothing to draw (empty text, no font, a render error).
    // wrapWidth 0 keeps each line whole.
    const TextTexture* Find(std::string_view text, int pixelSize, int wrapWidth, TextAlignment alignment,
                            SDL_Color color);
    // Counts a frame and drops what has not been used for KEEP_FRAMES.
    void EndFrame();
    std::size_t Count() const { return textures_.size(); }

private:
    struct Key {
        std::string text;
        int size, wrap, alignment;
        Uint32 rgb;
    };
    struct KeyView {
        std::string_view text;
        int size, wrap, alignment;
        Uint32 rgb;
    };
    struct KeyLess {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return std::tie(a.size, a.wrap, a.alignment, a.rgb, a.text) < std::tie(b.size, b.wrap, b.alignment, b.rgb, b.text);
        }
    };
    struct Entry {
        TextTexture rendered;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* Font(int pixelSize);
    TextTexture Render(const KeyView& key);
    void DropLeastRecentlyUsed();
    void Clear();

    bool ttf_ = false;
    std::filesystem::path fontFile_;
    SDL_Renderer* renderer_ = nullptr;
    std::map<int, TTF_Font*> fonts_;  // null: could not be opened at that size
    std::map<Key, Entry, KeyLess> textures_;
    std::uint64_t frame_ = 0;
};

}  // namespace Vorlund::Engine
