/*
 * Sizes a picture element from the registered pixel size of its sprite and binds its fields, those
 * shared by every Graphic first.
 */
#include "engine/visual/Image.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/visual/ImageRegistry.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(Image);

void Image::SetNativeSize() {
    // An unregistered name yields no size, and the present one stays.
    if (auto pixels = ImageRegistry::PixelSize(sprite)) size = *pixels;
}

void Image::Bind(Binder& b) {
    Graphic::Bind(b);
    b.Field("sprite", sprite);
    b.Field("cornerRadius", cornerRadius);
    b.Field("outlineWidth", outlineWidth);
    b.Field("outlineColor", outlineColor);
    b.Field("shadowColor", shadowColor);
    b.Field("shadowOffset", shadowOffset);
    b.Field("shadowBlur", shadowBlur);
    b.Field("edgeDepth", edgeDepth);
    b.Field("edgeColor", edgeColor);
}

}  // namespace Vorlund::Engine
