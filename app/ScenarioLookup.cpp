/*
 * Answers questions about what a running world shows: its windows, popups, panels, boards and the
 * buttons that can be pressed. Most answers come from a depth-first walk over the active objects,
 * which gathers components by their registered type name, and the navigator tells which window or
 * popup is on top. Results are raw pointers into the live scene, looked up afresh on each call, so
 * they should not be kept once the world moves on. Stored preferences are read separately, without
 * the world.
 */
#include "app/ScenarioLookup.h"

#include <algorithm>
#include <map>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/visual/Button.h"
#include "framework/navigation/Navigator.h"

namespace Vorlund::App {

namespace {

using Engine::Component;
using Engine::SceneObject;

// The type names of the game's templates (game/choices).
constexpr std::string_view FAIL_PANEL = "FailPanel";
constexpr std::string_view SUCCESS_PANEL = "SuccessPanel";
constexpr std::string_view BOARD = "Selection";
constexpr std::string_view BOARD_ITEM = "ItemSelection";

// Calls `visit` on every enabled component of an active object under `object` (itself included)
// until it returns true. The walk stops at inactive objects, so each object's own flag is enough.
template <typename Visit>
bool VisitActive(const SceneObject& object, Visit& visit) {
    if (object.IsDestroyed() || !object.ActiveSelf()) return false;
    for (const auto& c : object.Components())
        if (c->Enabled() && c->IsAlive() && visit(c.get())) return true;
    for (const auto& child : object.Children())
        if (VisitActive(*child, visit)) return true;
    return false;
}

// Whether `c` is of `type`, remembered by its class: a bot asks it of every component in every
// frame, and a failing dynamic cast walks the class's bases comparing type names.
bool IsA(const Engine::ComponentType& type, const Component* c) {
    // The answer depends only on the registered type and the component's dynamic class, so one
    // component's result serves all others of its class. The map is shared between calls without a
    // lock, so lookups belong on one thread.
    static std::map<std::pair<const Engine::ComponentType*, const std::type_info*>, bool> known;
    const auto key = std::pair(&type, &typeid(*c));
    auto it = known.find(key);
    if (it == known.end()) it = known.emplace(key, type.isA(c)).first;
    return it->second;
}

void Collect(const SceneObject& object, const Engine::ComponentType& type, std::vector<Component*>& found) {
    // VisitActive looks only at own flags from here down, so an inactive parent above `object` has
    // to be caught here.
    if (!object.ActiveInHierarchy()) return;
    auto add = [&](Component* c) {
        if (IsA(type, c)) found.push_back(c);
        // Returning false keeps the walk going, so all matches are found and not just the first.
        return false;
    };
    VisitActive(object, add);
}

const SceneObject& RootOf(const SceneObject& object) {
    const SceneObject* at = &object;
    while (at->Parent()) at = at->Parent();
    return *at;
}

// The part after the last dot: "A.B.Play" gives "Play", and a label without a dot is returned
// whole. The result is a view into `label` and lives no longer than it does.
std::string_view OperationOf(std::string_view label) {
    std::size_t dot = label.rfind('.');
    return dot == std::string_view::npos ? label : label.substr(dot + 1);
}

}  // namespace

// Results follow the order of the roots, with a parent's components before those of its children.
// An unregistered type name gives an empty list.
std::vector<Component*> ScenarioLookup::OfType(std::string_view typeName) const {
    std::vector<Component*> found;
    const Engine::ComponentType* type = Engine::ComponentRegistry::Find(typeName);
    if (!type) return found;
    for (const auto& root : world_.Roots()) Collect(*root, *type, found);
    return found;
}

std::string ScenarioLookup::WindowName() const {
    SceneObject* window = Stick::Navigator::CurrentWindow();
    return window ? window->name : "none";
}

SceneObject* ScenarioLookup::TopPopup() const {
    if (Stick::Navigator::PopupCount() == 0) return nullptr;
    const auto& roots = world_.Roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {  // the newest first
        SceneObject* root = it->get();
        // A root counts as a popup when the navigator knows its name and it is not the current
        // window; the scene's other roots are passed over.
        if (!root->IsDestroyed() && root->ActiveInHierarchy() && root != Stick::Navigator::CurrentWindow() &&
            Stick::Navigator::IsKeyExist(root->name))
            return root;
    }
    return nullptr;
}

std::string ScenarioLookup::PopupName() const {
    SceneObject* popup = TopPopup();
    return popup ? popup->name : "none";
}

// The fail panel is asked first, so it wins if both are active.
std::string ScenarioLookup::PanelShown() const {
    if (!OfType(FAIL_PANEL).empty()) return "fail";
    if (!OfType(SUCCESS_PANEL).empty()) return "success";
    return "none";
}

// Asks for all three types in a single walk that ends at the first match, where three OfType calls
// would each walk the whole world. A type that is not registered is null here and matches nothing.
bool ScenarioLookup::PanelOrBoardShown() const {
    const Engine::ComponentType* types[] = {Engine::ComponentRegistry::Find(FAIL_PANEL),
                                            Engine::ComponentRegistry::Find(SUCCESS_PANEL),
                                            Engine::ComponentRegistry::Find(BOARD)};
    auto shown = [&types](Component* c) {
        return std::any_of(std::begin(types), std::end(types), [c](const auto* type) { return type && IsA(*type, c); });
    };
    for (const auto& root : world_.Roots())
        if (VisitActive(*root, shown)) return true;
    return false;
}

// An empty `window` accepts a board anywhere; otherwise the name of the board's root object must
// match. The first in walk order wins.
SceneObject* ScenarioLookup::OpenBoard(std::string_view window) const {
    for (Component* board : OfType(BOARD))
        if (window.empty() || RootOf(board->Owner()).name == window) return board->gameObject();
    return nullptr;
}

SceneObject* ScenarioLookup::BoardItem(SceneObject& board, int number, std::size_t& count) const {
    const Engine::ComponentType* type = Engine::ComponentRegistry::Find(BOARD_ITEM);
    std::vector<Component*> items;
    if (type) Collect(board, *type, items);
    // Set before the range check, so the caller learns how many items there are even when `number`
    // is refused. Numbers start at 1: with three items, 3 gives index 2, while 0 and 4 give null.
    count = items.size();
    if (number < 1 || static_cast<std::size_t>(number) > items.size()) return nullptr;
    return items[static_cast<std::size_t>(number - 1)]->gameObject();
}

template <typename Visit>
void ScenarioLookup::VisitButtons(Visit visit) const {
    // A window or popup the navigator opened counts only when it is the top one; the game
    // scene's own panels count always.
    const SceneObject* popup = TopPopup();
    const SceneObject* top = popup ? popup : Stick::Navigator::CurrentWindow();
    // The buttons are gathered before any is visited, because those of the popup have to come
    // first.
    std::vector<std::pair<Engine::Button*, bool>> buttons;  // and whether it is in the top popup
    for (Component* c : OfType("Button")) {
        auto* button = static_cast<Engine::Button*>(c);
        if (!button->interactable) continue;
        const SceneObject& root = RootOf(button->Owner());
        if (&root != top && Stick::Navigator::IsKeyExist(root.name)) continue;
        buttons.emplace_back(button, popup && &root == popup);
    }
    // Moves the popup's buttons to the front; stable, so both groups keep their walk order.
    std::stable_partition(buttons.begin(), buttons.end(), [](auto& b) { return b.second; });
    for (auto& [button, inPopup] : buttons) visit(*button);
}

std::vector<SceneObject*> ScenarioLookup::ButtonsFor(std::string_view operation) const {
    std::vector<SceneObject*> found;
    VisitButtons([&](Engine::Button& button) {
        for (std::size_t i = 0; i < button.onClick.Count(); ++i)
            if (OperationOf(button.onClick.Label(i)) == operation) {
                found.push_back(button.gameObject());
                // Leaves the visit of this button only, so one with two matching handlers is
                // listed once.
                return;
            }
    });
    return found;
}

std::vector<std::string> ScenarioLookup::Operations() const {
    std::vector<std::string> operations;
    VisitButtons([&](Engine::Button& button) {
        for (std::size_t i = 0; i < button.onClick.Count(); ++i) {
            std::string operation(OperationOf(button.onClick.Label(i)));
            // Keeps the first mention of each operation, so the list has no duplicates and those
            // of the popup lead.
            if (std::find(operations.begin(), operations.end(), operation) == operations.end())
                operations.push_back(std::move(operation));
        }
    });
    return operations;
}

// `value` is left untouched when the key is not stored.
bool ScenarioLookup::StoredValue(const std::string& key, std::string& value) {
    for (const auto& entry : Engine::Prefs::Store().Entries()) {
        if (entry.key != key) continue;
        std::visit(
            [&](const auto& v) {
                // Text is handed over as it is; numbers are formatted, so a stored integer 5
                // becomes "5".
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    value = v;
                else
                    value = fmt::format("{}", v);
            },
            entry.value);
        return true;
    }
    return false;
}

}  // namespace Vorlund::App
