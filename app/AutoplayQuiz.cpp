#include "app/AutoplayQuiz.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/visual/Text.h"
#include "engine/visual/Camera.h"
#include "engine/visual/Screen.h"
#include "game/quizzes/BrokenButton.h"
#include "game/quizzes/ElevatorBreaker.h"
#include "game/quizzes/ElevatorQuiz.h"
#include "game/quizzes/ElevatorTool.h"
#include "game/quizzes/Q4Boat.h"
#include "game/quizzes/Q4Shark.h"
#include "levels/island/Clock31.h"
#include "levels/island/Cloud.h"

namespace Vorlund::App {

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Move = AutoplayQuiz::Move;

// How a person plays them. The elevator: the power is switched off first, but now and then a
// tool goes onto the live button; a tool that did not fit is not tried again.
constexpr double CARELESS_DRAG = 0.2;    // a tool onto the button while the power is on
constexpr double SECOND_THOUGHTS = 0.1;  // the breaker flipped back before any tool is tried
constexpr double ANY_TOOL = 0.15;        // a tool picked without thinking, tried or not
// The sharks: the one closest to the boat is tapped, unless the eye strays to another; a tap
// lands somewhere near the shark, so the smaller a shark has shrunk the more taps miss it.
constexpr double STRAY_EYE = 0.2;
constexpr float TAP_SCATTER = 0.4f;   // world units around the shark's middle
// The clock: its hands go round by quick taps anywhere on its face.
constexpr float FACE_SCATTER = 1.2f;
// The rain: the small clouds are dropped onto the big one, not always quite on it.
constexpr float DROP_SCATTER = 1.0f;

std::optional<Vector2> OnScreen(Vector3 world) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    const Vector3 p = camera->WorldToScreenPoint(world);
    if (p.x < 0 || p.y < 0 || p.x >= static_cast<float>(Engine::Screen::Width()) ||
        p.y >= static_cast<float>(Engine::Screen::Height()))
        return std::nullopt;
    return Vector2{p.x, p.y};
}

std::optional<Move> Tap(Vector3 world) {
    const auto point = OnScreen(world);
    if (!point) return std::nullopt;
    return Move{Move::Kind::Tap, *point, {}};
}

std::optional<Move> Drag(Vector3 from, Vector3 to) {
    const auto start = OnScreen(from), end = OnScreen(to);
    if (!start || !end) return std::nullopt;
    return Move{Move::Kind::Drag, *start, *end};
}

bool Shown(const SceneObject* object) { return object && object->ActiveInHierarchy(); }

bool Overlap(const SceneObject& a, const SceneObject& b) {
    const auto* first = a.GetComponent<Engine::Collider2D>();
    const auto* second = b.GetComponent<Engine::Collider2D>();
    if (!first || !second) return false;
    const Engine::Bounds2D p = first->Bounds(), q = second->Bounds();
    return p.min.x <= q.max.x && q.min.x <= p.max.x && p.min.y <= q.max.y && q.min.y <= p.max.y;
}

// A round thing's middle and reach, from its collider's bounds.
std::pair<Vector2, float> Round(const SceneObject& object) {
    const auto* body = object.GetComponent<Engine::Collider2D>();
    if (!body) return {{object.transform.Position().x, object.transform.Position().y}, 0.0f};
    const Engine::Bounds2D b = body->Bounds();
    return {b.Center(), std::min(b.Size().x, b.Size().y) * 0.5f};
}

Vector3 Scattered(Vector3 at, float scatter, const AutoplayQuiz::Roll& roll) {
    const double angle = roll() * 6.283185307179586, reach = std::sqrt(roll()) * scatter;
    return at + Vector3{static_cast<float>(std::cos(angle) * reach), static_cast<float>(std::sin(angle) * reach), 0};
}

template <typename T>
T* PickFrom(const std::vector<T*>& from, const AutoplayQuiz::Roll& roll) {
    if (from.empty()) return nullptr;
    return from[std::min(from.size() - 1, static_cast<std::size_t>(roll() * static_cast<double>(from.size())))];
}

}  // namespace

std::optional<Move> AutoplayQuiz::Next(SceneObject* scene, const Roll& roll) {
    playing_ = false;
    if (!scene) return std::nullopt;
    if (scene_.Get() != scene) {
        scene_ = scene;
        wrongTools_.clear();
        lastTool_ = nullptr;
        toolHomes_.clear();
        sharkStarts_.clear();
    }
    std::optional<Move> move;
    if (scene->GetComponent<Brackwater::ElevatorQuiz>())
        move = Elevator(*scene, roll);
    else if (scene->GetComponentInChildren<Brackwater::Q4Boat>())
        move = Sharks(*scene, roll);
    else if (scene->GetComponentInChildren<Brackwater::Clock31>())
        move = Clock(*scene, roll);
    else if (scene->GetComponentInChildren<Brackwater::Cloud>())
        move = Clouds(*scene, roll);
    playing_ = move.has_value();
    return move;
}

// Power off, the right tool onto the broken button, power on. What shows: the breaker's on or
// off picture, the broken button's crack, the tools on the tray (gone once it is won).
std::optional<Move> AutoplayQuiz::Elevator(SceneObject& popup, const Roll& roll) {
    const auto* quiz = popup.GetComponent<Brackwater::ElevatorQuiz>();
    auto* breaker = popup.GetComponentInChildren<Brackwater::ElevatorBreaker>();
    auto* button = popup.GetComponentInChildren<Brackwater::BrokenButton>();
    std::vector<SceneObject*> tools;
    for (auto* tool : popup.GetComponentsInChildren<Brackwater::ElevatorTool>()) tools.push_back(tool->gameObject());
    if (!breaker || !button || tools.empty()) return std::nullopt;
    for (const SceneObject* tool : tools) toolHomes_.emplace(tool, tool->transform.Position());
    const bool powerOff = Shown(breaker->offBreaker.Get());
    const bool cracked = Shown(quiz->brokenButton.Get());
    // A tool laid on the dead button that left the crack was the wrong one.
    if (lastTool_ && lastToolPowerOff_ && cracked) wrongTools_.insert(lastTool_);
    lastTool_ = nullptr;
    const Vector3 breakerAt = breaker->transform().Position();
    if (!cracked) return powerOff ? Tap(breakerAt) : Move{};
    if (powerOff ? roll() < SECOND_THOUGHTS : roll() >= CARELESS_DRAG) return Tap(breakerAt);

    std::vector<SceneObject*> untried;
    for (SceneObject* tool : tools)
        if (!wrongTools_.count(tool)) untried.push_back(tool);
    if (untried.empty()) {
        wrongTools_.clear();  // a drop that missed the button proved nothing: start again
        untried = tools;
    }
    SceneObject* tool = PickFrom(roll() < ANY_TOOL ? tools : untried, roll);
    // A tool already lying on the button goes back to the tray before it can be laid on again.
    if (Overlap(*tool, *button->gameObject())) return Drag(tool->transform.Position(), toolHomes_[tool]);
    lastTool_ = tool;
    lastToolPowerOff_ = powerOff;
    return Drag(tool->transform.Position(), button->transform().Position());
}

// Every shark tapped three times before one reaches the boat. What shows: the sharks, still
// at their marks until the fight starts, a dead one gone see-through.
std::optional<Move> AutoplayQuiz::Sharks(SceneObject& popup, const Roll& roll) {
    const Vector3 boat = popup.GetComponentInChildren<Brackwater::Q4Boat>()->transform().Position();
    std::vector<SceneObject*> sharks;
    bool started = false;
    for (auto* shark : popup.GetComponentsInChildren<Brackwater::Q4Shark>()) {
        const auto* look = shark->GetComponent<Engine::SkeletonAnimation>();
        if (look && look->GetColor().a <= 0) continue;
        SceneObject* object = shark->gameObject();
        const Vector3 at = object->transform.Position();
        const Vector3 start = sharkStarts_.emplace(object, at).first->second;
        started = started || (at - start).Length() > 1e-3f;
        sharks.push_back(object);
    }
    if (sharks.empty()) return std::nullopt;
    if (!started) return Move{};  // READY... FIGHT: taps before it count for nothing
    SceneObject* target = nullptr;
    if (roll() < STRAY_EYE) {
        target = PickFrom(sharks, roll);
    } else {
        float nearest = INFINITY;
        for (SceneObject* shark : sharks)
            if (const float d = (shark->transform.Position() - boat).Length(); d < nearest) {
                nearest = d;
                target = shark;
            }
    }
    return Tap(Scattered(target->transform.Position(), TAP_SCATTER, roll));
}

// A full turn of the clock's hands by taps on its face. What shows: the clock, until the turn
// is done and the board comes.
std::optional<Move> AutoplayQuiz::Clock(SceneObject& window, const Roll& roll) {
    const auto* clock = window.GetComponentInChildren<Brackwater::Clock31>();
    return Tap(Scattered(clock->transform().Position(), FACE_SCATTER, roll));
}

// The clouds joined over the dry field. What shows: the white clouds, a big one among small
// ones, until the rain cloud takes their place.
std::optional<Move> AutoplayQuiz::Clouds(SceneObject& window, const Roll& roll) {
    std::vector<SceneObject*> clouds;
    for (auto* cloud : window.GetComponentsInChildren<Brackwater::Cloud>()) clouds.push_back(cloud->gameObject());
    if (clouds.size() < 2) return std::nullopt;
    SceneObject* big = *std::max_element(clouds.begin(), clouds.end(), [](const SceneObject* a, const SceneObject* b) {
        return Round(*a).second < Round(*b).second;
    });
    const auto [middle, reach] = Round(*big);
    SceneObject* apart = nullptr;
    float farthest = 0;
    for (SceneObject* cloud : clouds) {
        const auto [at, size] = Round(*cloud);
        const float gap = (at - middle).Length() - reach - size;
        if (cloud != big && gap > farthest) {
            farthest = gap;
            apart = cloud;
        }
    }
    if (!apart) return Move{};  // all on the big one: the rain is on its way
    return Drag(apart->transform.Position(), Scattered(big->transform.Position(), DROP_SCATTER, roll));
}

}  // namespace Vorlund::App
