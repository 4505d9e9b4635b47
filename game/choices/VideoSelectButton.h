#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Engine {
class Text;
}

namespace Vorlund::Brackwater {

// The board's video-for-money button: shows what one video gives.
class VideoSelectButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> text;

    void Bind(Engine::Binder& b) override;
    void OnEnable() override;
};

}  // namespace Vorlund::Brackwater
