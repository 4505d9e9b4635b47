#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Vorlund::Engine {
class Image;
class Text;
}  // namespace Vorlund::Engine

namespace Vorlund::Brackwater {

// The small tag under a chapter's pin: how many of the chapter's fails and endings the player
// has found ("3/5"), gold once all are.
class MapPip final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Text> count;
    Engine::Color color{1, 1, 1, 1}, completeColor{1, 1, 1, 1};

    void Show(int found, int total);

    void Bind(Engine::Binder& b) override;
};

}  // namespace Vorlund::Brackwater
