#include "app/AutoplayReact.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/ScenarioLookup.h"
#include "app/ScenarioTap.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/visual/Camera.h"
#include "framework/navigation/Navigator.h"
#include "game/quizzes/Q3Police.h"
#include "game/quizzes/Q6Box.h"
#include "levels/common/TapHint.h"

namespace Vorlund::App {

namespace {

constexpr float MAX_SWEEP_STEP = 10;  // bar levels in one frame; the bar sweeps about two

// Where a finger goes to press on what the object shows: its picture that takes presses, else
// its place through the camera (a hint hand over a scene that takes a press anywhere).
std::optional<Engine::Vector2> ScreenPoint(const Engine::World& world, const Engine::SceneObject& object) {
    std::string problem;
    if (auto point = ScenarioTap::PointFor(world, object, problem)) return point;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    const Engine::Vector3 p = camera->WorldToScreenPoint(object.transform.Position());
    return Engine::Vector2{p.x, p.y};
}

}  // namespace

AutoplayReact::AutoplayReact(Engine::World& world, std::function<double()> draw)
    : world_(world), draw_(std::move(draw)) {}

AutoplayReact::Move AutoplayReact::Watch(bool inCase) {
    ScenarioLookup game(world_);
    if (Engine::SceneObject* popup = game.TopPopup()) {
        if (auto move = WatchTimingBar(*popup)) return *move;
        if (auto move = WatchCountedTaps(*popup)) return *move;
    } else {
        count_ = {};  // a popup opened again may take the freed one's place
    }
    Engine::SceneObject* window = Stick::Navigator::CurrentWindow();
    if (window != window_) {
        window_ = window;
        NewWindow(inCase);
    }
    // A board, a popup or a result panel ends the watching: those are picked from.
    if (!window || !inCase || game.PopupName() != "none" || game.PanelOrBoardShown()) {
        stillUntil_ = -1;
        hint_ = {};
        return {};
    }
    if (world_.Time() < stillUntil_) return {true, std::nullopt};
    return WatchTapHint(*window);
}

void AutoplayReact::NewWindow(bool inCase) {
    const bool still = draw_() < STILL_CHANCE;
    const double seconds = Between(STILL_SECONDS_MIN, STILL_SECONDS_MAX);
    stillUntil_ = inCase && still ? world_.Time() + seconds : -1;
    hint_ = {};
    bar_ = {};
}

// The bar's level is read off its fill and its window off its two ticks, as a player sees
// them. Each stage gets one planned level to press at, drawn as the fill starts to move;
// while the fill moves nothing else is touched.
std::optional<AutoplayReact::Move> AutoplayReact::WatchTimingBar(Engine::SceneObject& popup) {
    for (Brackwater::Q6Box* box : popup.GetComponentsInChildren<Brackwater::Q6Box>()) {
        const Engine::SceneObject* fill = box->ObjProgress.Get();
        const Engine::SceneObject* low = box->ObjMin.Get();
        const Engine::SceneObject* high = box->ObjMax.Get();
        if (!fill || !low || !high || box->MAX_PROGRESS <= 0 || box->MAX_POSITION <= 0) continue;
        const float level = fill->transform.localScale.x / box->MAX_PROGRESS * 100;
        const float from = low->transform.localPosition.x / box->MAX_POSITION * 100;
        const float to = high->transform.localPosition.x / box->MAX_POSITION * 100;
        if (bar_.bar != box->gameObject()) bar_ = {box->gameObject(), -1, level};
        const float before = bar_.level;
        bar_.level = level;
        if (level == before) return std::nullopt;  // standing still: between stages, or won
        if (bar_.target < 0) {
            if (draw_() < BAR_IN_TIME) {
                // The middle of the window, as the press lands a frame or two after the look.
                const float quarter = (to - from) / 4;
                bar_.target = static_cast<float>(Between(from + quarter, to - quarter));
            } else {
                const bool early = draw_() < 0.5 && from > 8;
                bar_.target = early ? static_cast<float>(Between(2, from - 5))
                                    : static_cast<float>(Between(to + 5, 98));
            }
        }
        Move move{true, std::nullopt};
        // A jump of the fill is a stage starting over from empty, not the sweep passing by.
        const bool sweeping = std::abs(level - before) < MAX_SWEEP_STEP;
        if (sweeping && (before - bar_.target) * (level - bar_.target) <= 0) {
            move.press = ScreenPoint(world_, *box->gameObject());
            bar_.target = -1;
        }
        return move;
    }
    return std::nullopt;
}

// The stake quiz's policemen, told apart by where they stand: from the moment the quiz opens
// (its taps count through the countdown) nothing else is touched, each is tapped its drawn
// count in turn, and the result is waited for.
std::optional<AutoplayReact::Move> AutoplayReact::WatchCountedTaps(Engine::SceneObject& popup) {
    if (count_.popup != &popup) {
        std::vector<Engine::SceneObject*> targets;
        for (Brackwater::Q3Police* police : popup.GetComponentsInChildren<Brackwater::Q3Police>())
            targets.push_back(police->gameObject());
        if (targets.empty()) return std::nullopt;
        std::sort(targets.begin(), targets.end(), [](const Engine::SceneObject* a, const Engine::SceneObject* b) {
            return a->transform.Position().x < b->transform.Position().x;
        });
        count_ = {&popup, std::move(targets), {}, 0, world_.Time() + Between(COUNT_START_MIN, COUNT_START_MAX)};
        for (std::size_t i = 0; i < count_.targets.size(); ++i) {
            const bool right = draw_() < COUNT_RIGHT;
            const bool fewer = draw_() < 0.5;
            count_.counts.push_back(right ? COUNTED_TAPS : COUNTED_TAPS + (fewer ? -1 : 1));
        }
    }
    while (count_.target < count_.targets.size() && count_.counts[count_.target] == 0) ++count_.target;
    Move move{true, std::nullopt};
    if (world_.Time() < count_.nextAt) return move;
    if (count_.target >= count_.targets.size()) return std::nullopt;  // settled: its board is pressed on
    move.press = ScreenPoint(world_, *count_.targets[count_.target]);
    --count_.counts[count_.target];
    const bool last = count_.counts[count_.target] == 0 && count_.target + 1 == count_.targets.size();
    count_.nextAt = world_.Time() + (last ? COUNT_SETTLE : Between(COUNT_GAP_MIN, COUNT_GAP_MAX));
    return move;
}

// A hint that comes into view is a cue: it is answered after a reaction time, late, or not at
// all, and the answer is often followed by more taps there; while taps are due the scene is
// left alone.
AutoplayReact::Move AutoplayReact::WatchTapHint(Engine::SceneObject& window) {
    const Engine::SceneObject* shown = nullptr;
    for (Brackwater::TapHint* tapHint : window.GetComponentsInChildren<Brackwater::TapHint>())
        if (const Engine::SceneObject* hand = tapHint->hint.Get(); hand && hand->ActiveInHierarchy()) {
            shown = hand;
            break;
        }
    const bool cue = shown && !(hint_.shown && hint_.hint == shown);
    hint_.shown = shown != nullptr;
    if (shown) hint_.hint = shown;
    if (cue && hint_.pressAt < 0) {
        const double roll = draw_();
        const double delay = Between(REACTION_MIN, REACTION_MAX);
        const double late = Between(LATE_MIN, LATE_MAX);
        if (roll < HINT_IN_TIME + HINT_LATE) {
            if (auto point = ScreenPoint(world_, *shown)) {
                hint_.point = *point;
                hint_.pressAt = world_.Time() + (roll < HINT_IN_TIME ? delay : late);
            }
        }
    }
    if (hint_.pressAt < 0) return {};
    if (world_.Time() < hint_.pressAt) return {true, std::nullopt};
    if (hint_.more > 0) {
        --hint_.more;
    } else {
        const bool keep = draw_() < KEEP_TAPPING;
        const int taps = KEEP_TAPS_MIN + static_cast<int>(draw_() * (KEEP_TAPS_MAX - KEEP_TAPS_MIN + 1));
        hint_.more = keep ? taps : 0;
    }
    hint_.pressAt = hint_.more > 0 ? world_.Time() + Between(KEEP_GAP_MIN, KEEP_GAP_MAX) : -1;
    return {true, hint_.point};
}

}  // namespace Vorlund::App
