#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Vorlund::Engine {

// The pictures known by name, with their size in pixels. Whoever loads pictures
// registers them here; components only keep names.
class ImageRegistry {
public:
    static void Register(std::string name, Vector2 pixelSize);
    // Null when the picture is not known.
    static std::optional<Vector2> PixelSize(std::string_view name);
    static void Clear();
};

}  // namespace Vorlund::Engine
