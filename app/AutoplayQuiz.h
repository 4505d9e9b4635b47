#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Vorlund::Engine {
class SceneObject;
}

namespace Vorlund::App {

// How the autoplay player plays the quizzes that random taps almost never win: it looks at
// the quiz's scene (which things are shown, where they are) and moves as a person does,
// often well and sometimes badly, so that winning and losing both stay in play. It never
// asks a quiz for its state and never calls into it; its moves go through the screen.
class AutoplayQuiz {
public:
    struct Move {
        enum class Kind { Wait, Tap, Drag } kind = Kind::Wait;
        Engine::Vector2 from{}, to{};  // screen pixels; `to` only for a drag
    };
    using Roll = std::function<double()>;  // [0, 1), the player's own generator

    // The next move in the quiz or mechanic shown in `scene` (the top popup, else the window),
    // or nothing when it is none this player knows or nothing of it is left to play.
    std::optional<Move> Next(Engine::SceneObject* scene, const Roll& roll);
    // The last call found something to play: it is played with quick taps.
    bool Playing() const { return playing_; }

private:
    std::optional<Move> Elevator(Engine::SceneObject& popup, const Roll& roll);
    std::optional<Move> Sharks(Engine::SceneObject& popup, const Roll& roll);
    std::optional<Move> Clock(Engine::SceneObject& window, const Roll& roll);
    std::optional<Move> Clouds(Engine::SceneObject& window, const Roll& roll);

    bool playing_ = false;
    Engine::Ref<Engine::SceneObject> scene_;  // what the memory below is about
    // The elevator: tools already tried with the power off, and where each tool lay at first.
    std::set<const Engine::SceneObject*> wrongTools_;
    const Engine::SceneObject* lastTool_ = nullptr;
    bool lastToolPowerOff_ = false;
    std::map<const Engine::SceneObject*, Engine::Vector3> toolHomes_;
    // The sharks: where they waited before the fight, to see when it has started.
    std::map<const Engine::SceneObject*, Engine::Vector3> sharkStarts_;
};

}  // namespace Vorlund::App
