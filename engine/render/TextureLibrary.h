#pragma once
#include <SDL2/SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Vorlund::Engine {

// Pictures by image name, loaded on first use from NAME.png in the sprites folder as
// textures of one renderer, with their sizes registered in the ImageRegistry. A name
// without a readable picture gives null, and whoever draws it draws a placeholder.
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

private:
    SDL_Texture* Load(const std::string& name) const;
    void Clear();

    SDL_Renderer* renderer_ = nullptr;
    std::map<std::string, SDL_Texture*, std::less<>> textures_;  // null: tried, no picture
};

}  // namespace Vorlund::Engine
