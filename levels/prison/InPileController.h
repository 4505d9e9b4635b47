#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// The hero crawls through the drain pile; the crawling sound runs on into the next scene,
// which stops it.
class InPileController final : public Engine::Component, public ILevelOutcomes {
public:
    static constexpr float SPEED = 1.7f;  // world units per second, times the world scale
    static constexpr float CRAWL_TIME = 7.0f;

    Engine::Ref<Engine::SceneObject> stickObject;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(0)); }

private:
    Engine::Routine Crawl();
};

}  // namespace Vorlund::Brackwater
