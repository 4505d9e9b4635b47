#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/visual/Text.h"

namespace Vorlund::Engine {

// A line or block of text rendered once in its colour, to be drawn untinted (only its
// alpha may still vary).
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // pixels
};

// How a text is rendered, in target pixels.
struct TextStyle {
    std::string_view font;  // a face name of Text::font; empty: the default face
    int pixelSize = 14;
    int wrapWidth = 0;  // 0 keeps each line whole
    TextAlignment alignment = TextAlignment::CENTER;
    SDL_Color color{255, 255, 255, 255};
    int outline = 0;  // pixels of outline around each glyph
    SDL_Color outlineColor{0, 0, 0, 255};
};

// Texts rendered with SDL_ttf and kept as textures of one renderer, by string and style,
// so a label costs a render only when it changes.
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
    // The file of a named face (Text::COMIC, ...): resources/fonts first, then the system's
    // fonts; the default face for an empty or unknown name, or a face not installed.
    static std::filesystem::path FontFile(std::string_view face);

    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Forgets every texture (they belong to the renderer in use) and takes another renderer.
    void Use(SDL_Renderer* renderer);
    // Null when there is nothing to draw (empty text, no font, a render error).
    const TextTexture* Find(std::string_view text, const TextStyle& style);
    // Counts a frame and drops what has not been used for KEEP_FRAMES.
    void EndFrame();
    std::size_t Count() const { return textures_.size(); }

private:
    struct Key {
        std::string text;
        int face, size, wrap, alignment, outline;
        Uint32 rgb, outlineRgb;
    };
    struct KeyView {
        std::string_view text;
        int face, size, wrap, alignment, outline;
        Uint32 rgb, outlineRgb;
    };
    struct KeyLess {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            // Both sides as string_view: clang 14 cannot compare tuples of string with string_view.
            return std::forward_as_tuple(a.face, a.size, a.wrap, a.alignment, a.outline, a.rgb, a.outlineRgb,
                                         std::string_view(a.text)) <
                   std::forward_as_tuple(b.face, b.size, b.wrap, b.alignment, b.outline, b.rgb, b.outlineRgb,
                                         std::string_view(b.text));
        }
    };
    struct Entry {
        TextTexture rendered;
        std::uint64_t lastUsed = 0;
    };

    int Face(std::string_view name);
    TTF_Font* Font(int face, int pixelSize, int outline);
    TextTexture Render(const KeyView& key);
    void DropLeastRecentlyUsed();
    void Clear();

    bool ttf_ = false;
    std::map<std::string, int, std::less<>> faceIndex_;  // face name -> index into faceFiles_
    std::map<int, std::filesystem::path> faceFiles_;
    SDL_Renderer* renderer_ = nullptr;
    std::map<std::tuple<int, int, int>, TTF_Font*> fonts_;  // (face, size, outline); null: could not be opened
    std::map<Key, Entry, KeyLess> textures_;
    std::uint64_t frame_ = 0;
};

}  // namespace Vorlund::Engine
