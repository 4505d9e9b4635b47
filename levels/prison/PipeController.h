#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

// The hero crawls on out of the pipe while the pipe's surroundings pass by; the crawling
// sound, left running by the scene before, stops with him and the board comes.
class PipeController final : public Engine::Component {
public:
    static constexpr float SPEED = 3.0f;  // world units per second, times the world scale
    static constexpr float PILE_TIME = 0.3f;
    static constexpr float SCROLL_TIME = 4.8f;

    Engine::Ref<Engine::SceneObject> stickPile;
    Engine::Ref<Engine::SceneObject> background;
    Engine::Ref<Engine::SceneObject> selection;

    void Bind(Engine::Binder& b) override;
    void Start() override;

private:
    Engine::Routine CrawlOut();
};

}  // namespace Vorlund::Brackwater
