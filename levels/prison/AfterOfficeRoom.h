#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

// The hero crawls out of the heap he hid in and the view follows him along the room; the
// crawling sound a previous scene left running ends, and the board comes.
class AfterOfficeRoom final : public Engine::Component {
public:
    static constexpr float SPEED = 3.0f;  // world units per second, times the world scale
    static constexpr float CRAWL_OUT_TIME = 0.3f;
    static constexpr float PAN_TIME = 2.5f;

    Engine::Ref<Engine::SceneObject> stickPile;
    Engine::Ref<Engine::SceneObject> background;
    Engine::Ref<Engine::SceneObject> selection;

    void Bind(Engine::Binder& b) override;
    void Start() override;

private:
    Engine::Routine CrawlOut();
};

}  // namespace Vorlund::Brackwater
