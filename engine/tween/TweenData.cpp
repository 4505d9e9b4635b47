/*
 * Turns a tween's play time into a value on its target. RenderAt is the way in: the first call
 * past the delay reads the start value through Begin, LocatePass splits the time into a pass and
 * an offset, and Apply writes the eased mix. Span gives the total length by which the owning
 * system decides that a tween has ended. Reset empties the slot and moves its generation on.
 */
#include "engine/tween/TweenData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/IColorable.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/ShakeWaypoints.h"

namespace Vorlund::Engine {

namespace {
// Exactly the end value at the end: a + (b - a) * 1 can miss b by a rounding step.
float Mix(float a, float b, float e) { return e == 1 ? b : e == 0 ? a : a + (b - a) * e; }
Vector3 Mix(Vector3 a, Vector3 b, float e) { return {Mix(a.x, b.x, e), Mix(a.y, b.y, e), Mix(a.z, b.z, e)}; }
Color Mix(Color a, Color b, float e) { return {Mix(a.r, b.r, e), Mix(a.g, b.g, e), Mix(a.b, b.b, e), Mix(a.a, b.a, e)}; }
}  // namespace

PassPoint LocatePass(double run, double duration, int loops) {
    if (run < -TWEEN_TIME_EPSILON) return {-1, 0};
    if (duration <= 0) return {0, 0};
    double nearest = std::round(run / duration);
    PassPoint p;
    if (std::abs(run - nearest * duration) <= TWEEN_TIME_EPSILON) {
        p = nearest == 0 ? PassPoint{0, 0} : PassPoint{static_cast<long long>(nearest) - 1, duration};
    } else {
        double pass = std::floor(run / duration);
        p = {static_cast<long long>(pass), std::clamp(run - pass * duration, 0.0, duration)};
    }
    // Time past the last pass stays on that pass's end: with 2 loops, pass 2 becomes pass 1 at its
    // full duration.
    if (loops > 0 && p.pass >= loops) p = {loops - 1, duration};
    return p;
}

double TweenData::Span() const {
    // Tested before the loops, so an endless tween without duration still has a finite span.
    if (duration <= 0) return delay;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

void TweenData::RenderAt(double time) {
    if (time < delay) {
        // A tween that has not begun leaves its target alone during the delay; one already begun
        // is being rewound and shows its start value.
        if (!started) return;
        time = delay;
    }
    if (!started) {
        Begin();
        started = true;
    }
    double progress = 1;
    if (duration > 0) {
        PassPoint p = LocatePass(time - delay, duration, loops);
        // The exact comparison works because LocatePass returns `duration` itself at a boundary.
        progress = p.at == duration ? 1 : p.at / duration;
        if (loopType == LoopType::Yoyo && p.pass % 2 == 1) progress = 1 - progress;
    }
    Apply(ApplyEase(ease, static_cast<float>(progress)));
}

void TweenData::Begin() {
    switch (kind) {
        case TweenKind::Transform:
        case TweenKind::Shake: from = channel.Read(object->transform); break;
        case TweenKind::Color:
        case TweenKind::Fade: fromColor = colorable->GetColor(); break;
        case TweenKind::Value: from = getter(); break;
        case TweenKind::Sequence: break;
    }
}

void TweenData::Apply(float e) {
    switch (kind) {
        case TweenKind::Transform: channel.Write(object->transform, Mix(from, to, e)); break;
        case TweenKind::Shake: channel.Write(object->transform, from + ShakeOffset(waypoints, e)); break;
        case TweenKind::Color: colorable->SetColor(Mix(fromColor, toColor, e)); break;
        case TweenKind::Fade: {
            // Reads the colour afresh on every call and replaces only the alpha, so changes others
            // make to r, g and b meanwhile survive.
            Color c = colorable->GetColor();
            c.a = Mix(fromColor.a, toColor.a, e);
            colorable->SetColor(c);
            break;
        }
        case TweenKind::Value: setter(Mix(from, to, e)); break;
        case TweenKind::Sequence: break;
    }
}

void TweenData::Reset(bool keepBuffers) {
    std::vector<Vector3> keptWaypoints = std::move(waypoints);
    std::vector<SequenceStep> keptSteps = std::move(steps);
    // The generation has to outlive the assignment below, or ids of the ended tween would match
    // the slot again.
    std::uint32_t next = generation + 1;
    *this = TweenData{};
    generation = next;
    if (keepBuffers) {
        keptWaypoints.clear();
        keptSteps.clear();
        waypoints = std::move(keptWaypoints);
        steps = std::move(keptSteps);
    }
}

}  // namespace Vorlund::Engine
