#pragma once
#include <SDL2/SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Vorlund::Engine {

// Pictures by image name, loaded on first use from NAME.png in the sprites folder as
// textures of one renderer, with their sizes registered in the ImageRegistry. Without a
// PNG, NAME.svg is drawn at the size it is shown at (icons stay sharp on every screen).
// A name without a readable picture gives null, and whoever draws it draws a placeholder.
class TextureLibrary {
public:
    static void SetRoot(std::filesystem::path folder);
    static const std::filesystem::path& Root();

    TextureLibrary() = default;
    ~TextureLibrary();
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;

    // Forgets every texture (they belong to the renderer in use) and takes another renderer.
    void Use(SDL_Renderer* renderer);
    SDL_Texture* Find(std::string_view name);
    // The picture for showing at about width × height pixels: a drawing is rendered at that
    // size, rounded up to SIZE_STEP pixels so a scale tween renders it only a few times.
    SDL_Texture* Find(std::string_view name, int width, int height);
    static constexpr int SIZE_STEP = 4;

private:
    SDL_Texture* Load(const std::string& name) const;
    SDL_Texture* LoadDrawing(const std::string& name, int width, int height) const;
    SDL_Texture* Upload(SDL_Surface* surface, const std::string& name, const std::filesystem::path& file) const;
    void Clear();

    SDL_Renderer* renderer_ = nullptr;
    std::map<std::string, SDL_Texture*, std::less<>> textures_;  // null: tried, no picture
    std::map<std::string, bool, std::less<>> isDrawing_;  // names whose picture is an SVG file
};

}  // namespace Vorlund::Engine
