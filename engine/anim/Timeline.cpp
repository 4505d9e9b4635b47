/*
 * Finds a channel's value at a given time by scanning for the first later key.
 */
#include "engine/anim/Timeline.h"

namespace Vorlund::Engine {

Vector2 Timeline::Sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return {keys.front().x, keys.front().y};
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& next = keys[i];
        if (time >= next.time) continue;
        const Keyframe& from = keys[i - 1];
        if (from.stepped) return {from.x, from.y};
        // Here from.time <= time < next.time, so the divisor is above zero: keys at 1 and 3
        // sampled at 1.5 give 0.25.
        float t = ApplyEase(from.ease, (time - from.time) / (next.time - from.time));
        return {from.x + (next.x - from.x) * t, from.y + (next.y - from.y) * t};
    }
    return {keys.back().x, keys.back().y};
}

}  // namespace Vorlund::Engine
