#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

// The hero crawls through the drain pile; the crawling sound runs on into the next scene,
// which stops it.
class InPileController final : public Engine::Component {
public:
    static constexpr float SPEED = 1.7f;  // world units per second, times the world scale
    static constexpr float CRAWL_TIME = 7.0f;

    Engine::Ref<Engine::SceneObject> stickObject;

    void Bind(Engine::Binder& b) override;
    void Start() override;

private:
    Engine::Routine Crawl();
};

}  // namespace Vorlund::Brackwater
