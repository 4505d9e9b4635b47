#include "engine/visual/Image.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/visual/ImageRegistry.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(Image);

void Image::SetNativeSize() {
    if (auto pixels = ImageRegistry::PixelSize(sprite)) size = *pixels;
}

void Image::Bind(Binder& b) {
    Graphic::Bind(b);
    b.Field("sprite", sprite);
}

}  // namespace Vorlund::Engine
