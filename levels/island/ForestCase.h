#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/choices/IVorLastAction.h"
#include "game/flow/ILevelOutcomes.h"
#include "levels/island/ForestRun.h"

namespace Vorlund::Brackwater {

// A jungle crossroads: the board comes quickly, and whichever way he picks he runs for it.
class ForestCase final : public Engine::Component, public IVorLastAction, public ILevelOutcomes {
public:
    static constexpr float BOARD_DELAY = 0.5f;

    Engine::Ref<Engine::SceneObject> selection;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ExecuteAction(int32_t itemId) override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Popup(Level::FOREST_RUNNING));
    }

private:
    Engine::Routine ShowBoard();
};

}  // namespace Vorlund::Brackwater
