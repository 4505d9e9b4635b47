#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Engine {
class Text;
}

namespace Vorlund::Brackwater {

class Q3Quiz;

// One policeman of the tapping quiz: falls at exactly SHOTS_FOR_DIE taps, stands up again
// (and loses the quiz) at one more, and may only be tapped once `firstPolice` is down.
// Taps count from the moment the quiz opens, the countdown included.
class Q3Police final : public Engine::Component {
public:
    static constexpr int32_t SHOTS_FOR_DIE = 5;
    static constexpr std::string_view ANIMATION_DEATH = "death";

    Engine::Ref<Q3Quiz> q3Quiz;
    Engine::Ref<Q3Police> firstPolice;  // empty for the one tapped first
    Engine::Ref<Engine::SceneObject> ObjShotPic;
    Engine::Ref<Engine::Text> shotText;

    bool IsAlive = true;
    int32_t shotTimes = 0;

    void Shot();

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    Engine::Routine HitFeedback();

    Engine::RoutineId feedback = 0;
};

}  // namespace Vorlund::Brackwater
