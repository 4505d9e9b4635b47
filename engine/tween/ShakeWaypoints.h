#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace Vorlund::Engine {

// The path of a shake as offsets from its start: zero first and last, and vibrato × duration
// (at least 2) random points between, drawn from the engine's Random so a seeded run shakes
// the same way. Each point lies roughly opposite the one before, turned by up to
// `randomness` degrees; with `fadeOut` their strength falls off towards the end.
void FillShakeWaypoints(std::vector<Vector3>& waypoints, float duration, Vector3 strength, int vibrato,
                        float randomness, bool fadeOut);

// The offset at progress 0..1, straight between neighbouring waypoints.
Vector3 ShakeOffset(const std::vector<Vector3>& waypoints, float progress);

}  // namespace Vorlund::Engine
