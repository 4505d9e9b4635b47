/*
 * Maps an entry's running track time to a point inside its animation.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace Vorlund::Engine {

TrackEntry::TrackEntry(const AnimationData* animation, int track, bool loop, float mixDuration)
    : animation_(animation), track_(track), loop_(loop), mixDuration_(mixDuration) {}

const std::string& TrackEntry::Name() const {
    static const std::string none;
    return animation_ ? animation_->name : none;
}

float TrackEntry::AnimationTime() const {
    float duration = Duration();
    if (duration <= 0) return 0;
    float time = std::max(trackTime_, 0.0f);
    // At 2.5 s of a 2 s animation a loop gives 0.5 and a once entry 2; at exactly 2 a loop gives
    // 0.
    return loop_ ? std::fmod(time, duration) : std::min(time, duration);
}

}  // namespace Vorlund::Engine
