#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

class QuizSection;
class TapHint;

// Out at sea: the boat rows on for a moment, then the sharks attack (the boat quiz), and once
// they are beaten the board asks how he deals with the last one. The template may lock the
// boat; a tap on the locked boat rows it on again.
class OnBoatBeforeShark final : public Engine::Component {
public:
    static constexpr float MOVE_TIME = 1.0f;
    static constexpr float MOVE_SPEED = 4.0f;  // world units a second, along y

    Engine::Ref<Engine::SceneObject> boat;
    Engine::Ref<TapHint> tapHint;
    Engine::Ref<QuizSection> quizSection;
    Engine::Ref<Engine::SceneObject> selection;

    // Bound in the template.
    void LockBoat();
    void ShowTap();
    void ShowSelection();

    bool IsBoatLocked() const { return lockBoat; }

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    Engine::Routine Move();

    bool lockBoat = false;
};

}  // namespace Vorlund::Brackwater
