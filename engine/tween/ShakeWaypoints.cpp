/*
 * Lays out a shake once as a list of offsets, then samples that list by progress. The random draws
 * happen while filling, so sampling the same list at the same progress repeats the same offset.
 */
#include "engine/tween/ShakeWaypoints.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace Vorlund::Engine {

void FillShakeWaypoints(std::vector<Vector3>& waypoints, float duration, Vector3 strength, int vibrato,
                        float randomness, bool fadeOut) {
    // A vibrato of 10 over 0.5 seconds gives 5 points; over 0.1 seconds it gives 1, raised to 2.
    int points = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    waypoints.clear();
    waypoints.reserve(static_cast<std::size_t>(points) + 2);
    waypoints.push_back({});
    float angle = Random::Range(-randomness, randomness);
    for (int i = 0; i < points; ++i) {
        if (i > 0) angle += 180 + Random::Range(-randomness, randomness);
        // With 5 points the factors are 1, 0.8, 0.6, 0.4 and 0.2; the closing zero completes the
        // fade.
        float amplitude = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(points) : 1;
        float c = std::cos(angle * DEG_TO_RAD) * amplitude, s = std::sin(angle * DEG_TO_RAD) * amplitude;
        waypoints.push_back({strength.x * c, strength.y * s, strength.z * c});
    }
    waypoints.push_back({});
}

Vector3 ShakeOffset(const std::vector<Vector3>& waypoints, float progress) {
    if (waypoints.size() < 2) return {};
    float position = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(waypoints.size() - 1);
    // Progress 1 lands on the last waypoint; the cap keeps i + 1 inside the list and makes f 1.
    std::size_t i = std::min(static_cast<std::size_t>(position), waypoints.size() - 2);
    float f = position - static_cast<float>(i);
    return f >= 1 ? waypoints[i + 1] : Vector3::Lerp(waypoints[i], waypoints[i + 1], f);
}

}  // namespace Vorlund::Engine
