#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Vorlund::App {

// The autoplay player's dice: one generator per kind of decision, all from the same seed, so
// that a rule added to one kind (a new quiz, a new way to watch a scene) leaves the draws of
// the others as they were, and a seed keeps most of its path when the player learns something.
// None of them is the game's own generator: a seed plays the same game whether or not a bot
// watches it.
class AutoplayDice {
public:
    enum class Kind {
        Board,     // which board item
        SceneTap,  // what to touch in a scene, and how
        Quiz,      // moves in the quizzes and mechanics the player knows
        Watch,     // stillness, answers to tap hints, timing bars, counted taps
        Leave,     // retry, home, the map, menu buttons and popups
        Pace,      // when the next act comes
        Count
    };

    explicit AutoplayDice(std::uint32_t seed);

    double Uniform(Kind kind);                        // [0, 1)
    std::size_t Pick(Kind kind, std::size_t count);   // [0, count), count > 0
    std::function<double()> Roller(Kind kind);        // Uniform(kind), for the player's helpers

private:
    std::array<std::uint64_t, static_cast<std::size_t>(Kind::Count)> states_{};
};

}  // namespace Vorlund::App
