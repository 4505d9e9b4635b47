/*
 * Draws one fail in either state. ShowFound and ShowMissing both end in Show, which rewrites each
 * part that is set, so a card can be reused without traces of the fail it showed before. For a
 * missing fail, the hint takes the place of the scene name.
 */
#include "game/choices/RapSheetCard.h"

#include <fmt/format.h>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/visual/Image.h"
#include "engine/visual/Text.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(RapSheetCard);

namespace {
constexpr const char* MISSING_CAPTION = "? ? ?";
}

void RapSheetCard::Bind(Engine::Binder& b) {
    b.Field("background", background);
    b.Field("mugshot", mugshot);
    b.Field("silhouette", silhouette);
    b.Field("number", number);
    b.Field("caption", caption);
    b.Field("scene", scene);
    b.Field("foundColor", foundColor);
    b.Field("missingColor", missingColor);
}

void RapSheetCard::ShowFound(int index, const std::string& captionText, const std::string& sceneName) {
    Show(true, index, captionText, sceneName);
}

void RapSheetCard::ShowMissing(int index, const std::string& hint) { Show(false, index, MISSING_CAPTION, hint); }

void RapSheetCard::Show(bool found, int index, const std::string& captionText, const std::string& sceneText) {
    // RapSheet deactivates the cards past the last fail, so a reused card has to be switched on
    // again.
    Owner().SetActive(true);
    if (background) background->color = found ? foundColor : missingColor;
    if (mugshot) mugshot->SetActive(found);
    if (silhouette) silhouette->SetActive(!found);
    // Pads to at least two digits: 7 becomes #07, while 123 stays #123.
    if (number) number->text = fmt::format("#{:02}", index);
    if (caption) caption->text = captionText;
    if (scene) scene->text = sceneText;
}

}  // namespace Vorlund::Brackwater
