#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Vorlund::Engine {
class Component;
class SceneObject;
class World;
}  // namespace Vorlund::Engine

namespace Vorlund::App {

// Reads what a scenario checks and acts on: the open window and popup, the result panels,
// the selection board, buttons by the operation their click runs, texts and stored values.
// Game components are found by the type names templates use, so a scenario reads the game
// as its templates describe it.
class ScenarioLookup {
public:
    explicit ScenarioLookup(Engine::World& world) : world_(world) {}

    std::string WindowName() const;  // "none" without one
    std::string PopupName() const;   // the top popup, "none" without one
    std::string PanelShown() const;  // "fail", "success" or "none"
    // A result panel or a selection board is up: one walk of the scene, for per-frame watchers.
    bool PanelOrBoardShown() const;
    // The selection board shown in the window named `window` (any window when empty).
    Engine::SceneObject* OpenBoard(std::string_view window = {}) const;
    // Item `number` (1 first) of the board: its cards in the board's order.
    Engine::SceneObject* BoardItem(Engine::SceneObject& board, int number, std::size_t& count) const;

    // The visible, active buttons whose click runs the operation named `operation`, those of
    // the top popup first; under a popup the window below it is left out.
    std::vector<Engine::SceneObject*> ButtonsFor(std::string_view operation) const;
    // Every operation the visible buttons run, for a report.
    std::vector<std::string> Operations() const;

    // The value stored under `key` as text ("5", "0.5", "C0"), or nothing when there is none.
    static bool StoredValue(const std::string& key, std::string& value);
    // The popup on top: the navigator hides those below it, so it is the one shown.
    Engine::SceneObject* TopPopup() const;
    // Every active, enabled component of the named type.
    std::vector<Engine::Component*> OfType(std::string_view typeName) const;

private:
    // The buttons a player could reach now, with the operations each runs.
    template <typename Visit>
    void VisitButtons(Visit visit) const;

    Engine::World& world_;
};

}  // namespace Vorlund::App
