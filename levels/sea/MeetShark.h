#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// Out at sea the sharks close in: one crosses from the left, then two more come from the
// right; the case goes on as soon as the fast one stops, while the other still swims.
class MeetShark final : public Engine::Component, public ILevelOutcomes {
public:
    static constexpr float FIRST_SPEED = 4.0f;  // world units a second, times the world scale
    static constexpr float FIRST_TIME = 3.5f;
    static constexpr float SECOND_SPEED = 4.0f;
    static constexpr float SECOND_TIME = 3.5f;
    static constexpr float THIRD_SPEED = 6.0f;
    static constexpr float THIRD_TIME = 2.5f;

    Engine::Ref<Engine::SceneObject> shark1, shark2, shark3;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(0)); }

private:
    Engine::Routine Circle();
    Engine::Routine SwimSecond();
};

}  // namespace Vorlund::Brackwater
