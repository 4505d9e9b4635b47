#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Vorlund::Engine {
class Image;
class Text;
}  // namespace Vorlund::Engine

namespace Vorlund::Brackwater {

// One fail on the rap sheet: a found one shows its mugshot, caption and scene; a missing one a
// silhouette and a hint of where to look.
class RapSheetCard final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::SceneObject> mugshot, silhouette;
    Engine::Ref<Engine::Text> number, caption, scene;
    Engine::Color foundColor{1, 1, 1, 1}, missingColor{1, 1, 1, 1};

    void ShowFound(int index, const std::string& captionText, const std::string& sceneName);
    void ShowMissing(int index, const std::string& hint);

    void Bind(Engine::Binder& b) override;

private:
    void Show(bool found, int index, const std::string& captionText, const std::string& sceneText);
};

}  // namespace Vorlund::Brackwater
