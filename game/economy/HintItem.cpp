/*
 * Puts a picture name and a text into the two visuals bound to the row, skipping a visual that is
 * not set; HintPanel fills each row once, on creation.
 */
#include "game/economy/HintItem.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(HintItem);

void HintItem::Bind(Engine::Binder& b) {
    b.Field("hintIcon", hintIcon);
    b.Field("hintDescription", hintDescription);
}

void HintItem::Fill(const std::string& picture, const std::string& text) {
    if (hintIcon && !picture.empty()) hintIcon->sprite = picture;
    if (hintDescription) hintDescription->text = text;
}

}  // namespace Vorlund::Brackwater
