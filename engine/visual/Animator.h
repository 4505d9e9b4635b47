#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/visual/AnimatorState.h"

namespace Vorlund::Engine {

// Plays sprite frames by named state on the object's SpriteRenderer (or else its Image).
class Animator final : public Component {
public:
    std::vector<AnimatorState> states;
    std::string defaultState;  // entered when it starts, unless a state was played already; else the first

    // Enters the state at its first frame, also when it is the current one. An unknown
    // name is logged and changes nothing.
    void Play(std::string_view state);

    // Empty before any state was entered.
    const std::string& CurrentState() const;
    int CurrentFrame() const { return frame_; }
    // A state that does not loop (and has no next state) has shown its last frame to the end.
    bool IsFinished() const { return finished_; }

    void Start() override;
    void Update() override;
    void Bind(Binder& b) override;

private:
    const AnimatorState* Current() const;
    void Enter(std::size_t index);
    void ShowFrame() const;

    std::size_t state_ = NONE;
    int frame_ = 0;
    float elapsed_ = 0;
    bool finished_ = false;
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);
};

}  // namespace Vorlund::Engine
