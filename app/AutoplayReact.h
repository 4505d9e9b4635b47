#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Vorlund::Engine {
class SceneObject;
class World;
}  // namespace Vorlund::Engine

namespace Vorlund::App {

// The autoplay player's eyes: scenes that a random finger cannot play are watched as a person
// watches them, from what is on the screen only. It sometimes keeps still in a scene (the
// office's bin wants long stillness), answers a tap hint when it shows, soon, late or not at
// all, and times its press on a moving timing bar, mostly in the window and sometimes too
// early or too late, and taps the stake quiz's policemen their count, mostly the right one;
// every outcome of these scenes stays reachable.
class AutoplayReact {
public:
    // Stillness: how often a case window is watched without touching it, and for how long.
    static constexpr double STILL_CHANCE = 0.15;
    static constexpr double STILL_SECONDS_MIN = 4, STILL_SECONDS_MAX = 18;
    // A tap hint: answered in time, answered late, or not at all (the rest).
    static constexpr double HINT_IN_TIME = 0.65, HINT_LATE = 0.15;
    static constexpr double REACTION_MIN = 0.15, REACTION_MAX = 0.9, LATE_MIN = 1.5, LATE_MAX = 4;
    // After answering a hint the player often keeps tapping there (a spring, a fire, a clock).
    static constexpr double KEEP_TAPPING = 0.6;
    static constexpr int KEEP_TAPS_MIN = 5, KEEP_TAPS_MAX = 45;
    static constexpr double KEEP_GAP_MIN = 0.1, KEEP_GAP_MAX = 0.3;
    // A timing bar's stage is pressed inside its window this often.
    static constexpr double BAR_IN_TIME = 0.75;
    // Targets to tap a number of times each, left to right: each gets the asked count this
    // often, else one less or one more; taps this far apart, and the result waited for.
    static constexpr int COUNTED_TAPS = 5;
    static constexpr double COUNT_RIGHT = 0.85;
    static constexpr double COUNT_START_MIN = 0.5, COUNT_START_MAX = 2.6, COUNT_GAP_MIN = 0.08, COUNT_GAP_MAX = 0.16;
    static constexpr double COUNT_SETTLE = 2;

    // What the player does in this frame.
    struct Move {
        bool holds = false;                   // a rule watches the scene: no random acts now
        std::optional<Engine::Vector2> press;  // a press due now, in screen pixels
    };

    // `draw` gives [0, 1) from the player's own generator, so a seed keeps its path.
    AutoplayReact(Engine::World& world, std::function<double()> draw);

    // Called once a frame, before the player's own act; `inCase`: the window is a case.
    Move Watch(bool inCase);

private:
    struct BarPlan {
        const Engine::SceneObject* bar = nullptr;
        float target = -1;  // the bar's level to press at; below 0: nothing planned
        float level = -1;   // the level seen last frame
    };
    struct HintPlan {
        const Engine::SceneObject* hint = nullptr;
        bool shown = false;        // the hint was on screen last frame
        double pressAt = -1;       // below 0: no press pending
        Engine::Vector2 point{};   // where the hint was shown
        int more = 0;              // taps still to follow the answer there
    };

    struct CountPlan {
        const Engine::SceneObject* popup = nullptr;
        std::vector<Engine::SceneObject*> targets;  // left to right
        std::vector<int> counts;
        std::size_t target = 0;
        double nextAt = 0;
    };

    std::optional<Move> WatchTimingBar(Engine::SceneObject& popup);
    std::optional<Move> WatchCountedTaps(Engine::SceneObject& popup);
    Move WatchTapHint(Engine::SceneObject& window);
    void NewWindow(bool inCase);
    double Between(double low, double high) { return low + draw_() * (high - low); }

    Engine::World& world_;
    std::function<double()> draw_;
    const Engine::SceneObject* window_ = nullptr;
    double stillUntil_ = -1;
    BarPlan bar_;
    HintPlan hint_;
    CountPlan count_;
};

}  // namespace Vorlund::App
