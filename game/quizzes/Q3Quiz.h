#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/quizzes/ActionQuiz.h"

namespace Vorlund::Engine {
class Text;
}

namespace Vorlund::Brackwater {

class Q3Police;

// The two-police tapping quiz: the left policeman exactly five taps, then the right one
// exactly five, all within two seconds of the countdown's end. A sixth tap, a tap on the
// right one too early, or a policeman standing at the end loses; the fail shows a second
// later, after the policemen have opened fire.
class Q3Quiz final : public ActionQuiz {
public:
    static constexpr float QUIZ3_LIMIT_TIME = 2.0f;
    static constexpr std::string_view FAIL_CODE = "Q3";
    static constexpr int32_t QUIZ_ID = 3;
    static constexpr std::string_view SHOT_ANIMATION = "police/police 10";
    static constexpr float FAIL_AFTER = 1.0f;
    static constexpr const char* CHECK_FINALLY = "CheckFinally";

    std::vector<Engine::Ref<Q3Police>> polices;
    Engine::Ref<Engine::SceneObject> readyObj;
    Engine::Ref<Engine::Text> goalText;
    Engine::Ref<Engine::SceneObject> successBoard;
    Engine::Ref<Engine::SceneObject> skipButton;
    bool isFail = false;

    // The goal as the player reads it, with the time limit in it.
    static std::string GoalText();

    void SetFail();
    void CheckSuccess();
    void CheckFinally();
    void ShowSuccess();

    void Bind(Engine::Binder& b) override;
    void Start() override;

private:
    Engine::Routine Countdown();
    Engine::Routine OpenFire();
    bool AnyAlive() const;
    void HideGoal();
};

}  // namespace Vorlund::Brackwater
