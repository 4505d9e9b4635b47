#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/AutoplayDice.h"
#include "app/AutoplayQuiz.h"

namespace Vorlund::Engine {
class SceneObject;
class World;
}  // namespace Vorlund::Engine

namespace Vorlund::App {

// A player that plays headless through the real windows: it taps board items, buttons and
// what the scenes let it touch at random moments, drags now and then, retries after fails and
// sometimes goes home or to the map; scenes that want a watching player it plays through
// AutoplayReact. Like a person checking the story it mostly takes the ways it has taken least,
// or that showed something new the last time, and leaves a board whose every way it has seen
// fail. One line per window it enters, a summary at the end.
// After every window switch it compares each signal's listeners and the scene's objects with
// what that window had the first time, so that what a closed window leaves behind shows.
class AutoplayReact;

class Autoplay {
public:
    // Seconds in one window without leaving it before the player gives up and goes home.
    static constexpr double STUCK_SECONDS = 90.0;
    // A case that leads to no window (its template is missing) is left at once.
    static constexpr double DEAD_END_SECONDS = 1.0;
    // How often a pick on a board, in a scene or on the map goes the most promising way: one
    // never taken there, else one that showed something new the last time, else the least taken.
    static constexpr double CURIOSITY = 0.7;
    // How often a fail is retried; and when every way of the board behind it was taken at least
    // DEAD_END_TRIES times (a quiz on the way is won only now and then) and never led on.
    static constexpr double RETRY = 0.96, RETRY_DEAD_END = 0.3;
    static constexpr int DEAD_END_TRIES = 2;

    Autoplay(Engine::World& world, std::ostream& out, std::uint32_t seed);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Plays `choices` actions. True when no error line was logged and nothing was left behind.
    bool Run(std::uint64_t choices);
    std::uint64_t Frames() const { return frames_; }

private:
    struct Counter;
    struct Baseline {
        std::vector<std::int32_t> listeners;  // per signal, in the registry's order
        std::size_t objects = 0;
    };

    void Frame();
    void Act();
    std::size_t LeastTried(const std::vector<std::string>& ways, AutoplayDice::Kind kind);
    std::size_t TakeBoardWay(std::vector<std::string> ways);  // the item to tap, 0 first
    bool AtDeadEnd() const;  // every way of the board last picked from was taken and failed
    void Perform(const AutoplayQuiz::Move& move);
    void Drag(Engine::Vector2 from, Engine::Vector2 to);
    bool TapAny(const std::vector<Engine::SceneObject*>& targets);
    bool PressOne(const std::vector<std::string>& operations);  // one of them, by the leaving dice
    std::vector<Engine::SceneObject*> TouchableInScene() const;
    void WindowChanged(const std::string& name);
    void CheckBaseline(const std::string& name);
    void Summary();

    Engine::World& world_;
    std::ostream& out_;
    AutoplayDice dice_;
    std::unique_ptr<Counter> counter_;
    std::unique_ptr<AutoplayReact> react_;
    AutoplayQuiz quizPlayer_;
    AutoplayQuiz::Roll quizRoll_;
    std::uint64_t frames_ = 0, choices_ = 0, visits_ = 0, stuck_ = 0, deadEnds_ = 0, addressesOpened_ = 0;
    double nextActionAt_ = 0, windowSince_ = 0;
    std::string window_, from_;
    const Engine::SceneObject* windowObject_ = nullptr;
    bool checkPending_ = false;
    std::set<std::string> cases_;
    std::map<std::string, int> fails_;
    int successes_ = 0;
    std::map<std::string, Baseline> baselines_;
    std::map<std::string, int> tried_;  // "place|way": how often that way was taken there
    std::set<std::string> fruitful_;    // "place|way": its last take led to a window not entered before
    std::map<std::string, std::string> trip_;  // place -> the way last taken there since Home
    std::string board_, way_;             // the board last picked from, the way taken, all its ways
    std::vector<std::string> boardWays_;
    std::set<std::string> ledOn_;         // "window|way": taking it led to a board or a success, no fail
    bool failedSincePick_ = false;
    std::vector<std::string> leaks_;
};

}  // namespace Vorlund::App
