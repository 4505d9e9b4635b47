#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformChannel.h"
#include "engine/tween/TweenHandle.h"

namespace Vorlund::Engine {

class IColorable;
class SceneObject;

// Tween times are sums of frame times; the same tolerance as a routine's Wait makes a tween
// end in the frame a Wait of the same length resumes in.
inline constexpr double TWEEN_TIME_EPSILON = 1e-6;
inline constexpr std::uint32_t NO_TWEEN = std::numeric_limits<std::uint32_t>::max();

enum class TweenKind : std::uint8_t { Sequence, Transform, Shake, Color, Fade, Value };

// Where `run` seconds of play fall among passes of `duration`: which pass (-1 before the
// first) and how far into it. Within the tolerance of a boundary the time counts as the
// boundary itself, the end of the earlier pass, so every pass shows its exact end value.
struct PassPoint {
    long long pass;
    double at;
};
PassPoint LocatePass(double run, double duration, int loops);

// One entry of a sequence's timeline: a tween of the pool, or a callback.
struct SequenceStep {
    double start = 0;
    std::uint32_t child = NO_TWEEN;
    std::function<void()> callback;
};

// One slot of the tween pool: what a tween drives, its timing, and how it writes its value.
struct TweenData {
    std::uint32_t generation = 1;
    bool inUse = false;
    bool paused = false;
    bool started = false;  // start values captured
    std::uint32_t parent = NO_TWEEN;  // the sequence that drives it
    std::uint64_t createdFrame = 0;

    TweenKind kind = TweenKind::Value;
    Ref<Object> target;  // when set, the tween ends silently once it is destroyed
    bool hasTarget = false;
    SceneObject* object = nullptr;     // Transform and Shake: the target
    IColorable* colorable = nullptr;   // Color and Fade: the target
    TransformChannel channel;
    Vector3 from, to;
    Color fromColor, toColor;
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    std::vector<Vector3> waypoints;   // Shake
    std::vector<SequenceStep> steps;  // Sequence

    double duration = 0;
    double delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = DEFAULT_EASE;
    double position = -1;  // when it was last shown, in seconds since it was made; below 0 before that
    std::function<void()> onComplete;

    bool TargetAlive() const { return !hasTarget || target; }
    // Delay and every pass; infinite for endless loops of a tween that takes time.
    double Span() const;
    // Shows the tween at `time` since its start, delay included (not for sequences).
    // The first call past the delay captures the start values.
    void RenderAt(double time);
    // Back to a free slot under a new generation; `keepBuffers` keeps the memory of the
    // waypoint and step lists for the next tween.
    void Reset(bool keepBuffers);

private:
    void Begin();
    void Apply(float progress);
};

}  // namespace Vorlund::Engine
