#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/quizzes/ActionQuiz.h"

namespace Vorlund::Brackwater {

class QuizPoliceMan;

// Quiz 5: a ring of policemen turns round the hero; once the countdown is over the player
// has two seconds to tap every one of them, or those still standing fire.
class PoliceQuiz final : public ActionQuiz {
public:
    static constexpr float QUIZ_TIME_LIMIT = 2.0f;
    static constexpr std::string_view FAIL_CODE = "policequiz";
    static constexpr int32_t QUIZ_ID = 5;
    static constexpr float RING_TURN_PER_FRAME = 1.0f;  // degrees
    static constexpr float CHECK_PERIOD = 1.0f;
    static constexpr const char* CHECK_POLICES = "CheckPolices";
    static constexpr const char* POLICE_SHOT = "PoliceShot";

    Engine::Ref<Engine::SceneObject> policeGroup;
    std::vector<Engine::Ref<QuizPoliceMan>> polices;
    Engine::Ref<Engine::SceneObject> successBoard, readyObj, goalText, skipButton;  // goalText: its Text inside

    // The win test: nobody standing (or the switch that always wins).
    void CheckPolices();
    // Time is up: whoever still stands fires, and the quiz is lost unless already won.
    void PoliceShot();
    bool IsPlaying() const { return playing; }

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void Update() override;

private:
    Engine::Routine Play();

    bool playing = false;
};

}  // namespace Vorlund::Brackwater
