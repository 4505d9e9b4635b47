#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/choices/IVorLastAction.h"
#include "game/flow/ILevelOutcomes.h"
#include "levels/island/ForestRun.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
}

namespace Vorlund::Brackwater {

// A board in front of painted natives (C40Controller green, C41Controller red): the natives
// take their tribe's colour, the board comes, and the pick starts the chase through the
// jungle, where the chasers wear the same paint.
class NativesCase : public Engine::Component, public IVorLastAction, public ILevelOutcomes {
public:
    static constexpr float BOARD_DELAY = 1.0f;

    Engine::Ref<Engine::SkeletonAnimation> nativePeople;
    Engine::Ref<Engine::SceneObject> selection;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ExecuteAction(int32_t itemId) override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Popup(Level::FOREST_RUNNING));
    }

protected:
    explicit NativesCase(Engine::Color tribe) : tribe(tribe) {}

private:
    Engine::Routine ShowBoard();
    Engine::Color tribe;
};

}  // namespace Vorlund::Brackwater
