#pragma once
#include <SDL2/SDL.h>

#include <filesystem>

namespace Vorlund::Engine {

// Saves an area of what a renderer has drawn (before it is presented) as a PNG file.
class Screenshot {
public:
    // False, with the reason logged, when the pixels could not be read or the file written.
    static bool SavePng(SDL_Renderer* renderer, SDL_Rect area, const std::filesystem::path& file);
};

}  // namespace Vorlund::Engine
