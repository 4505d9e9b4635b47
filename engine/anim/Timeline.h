#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace Vorlund::Engine {

// One key of a bone channel: a rotation uses x alone; a translation or scale uses x and y.
struct Keyframe {
    float time = 0;
    float x = 0, y = 0;
    // How the value travels towards the next key: eased, or held until it (stepped).
    Ease ease = Ease::Linear;
    bool stepped = false;
};

// The keys of one channel of one bone, in rising time.
struct Timeline {
    std::vector<Keyframe> keys;

    bool Empty() const { return keys.empty(); }
    // Held before the first key and after the last one.
    Vector2 Sample(float time) const;
};

}  // namespace Vorlund::Engine
