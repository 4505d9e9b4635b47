/*
 * Keeps one process-wide table from image name to pixel size; registering a name again replaces
 * its size.
 */
#include "engine/visual/ImageRegistry.h"

#include <functional>
#include <map>

namespace Vorlund::Engine {

namespace {
std::map<std::string, Vector2, std::less<>>& Images() {
    // Built on first use, so it exists whenever a caller needs it. The transparent comparison lets
    // PixelSize search by string_view without making a string.
    static std::map<std::string, Vector2, std::less<>> images;
    return images;
}
}  // namespace

void ImageRegistry::Register(std::string name, Vector2 pixelSize) { Images()[std::move(name)] = pixelSize; }

std::optional<Vector2> ImageRegistry::PixelSize(std::string_view name) {
    auto it = Images().find(name);
    if (it == Images().end()) return std::nullopt;
    return it->second;
}

void ImageRegistry::Clear() { Images().clear(); }

}  // namespace Vorlund::Engine
