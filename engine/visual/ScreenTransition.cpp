#include "engine/visual/ScreenTransition.h"

#include <algorithm>
#include <utility>

namespace Vorlund::Engine {

void ScreenTransition::CrossFade(float seconds) {
    duration_ = std::clamp(seconds, 0.0f, MAX_SECONDS);
    elapsed_ = 0;
    requested_ = duration_ > 0;
}

bool ScreenTransition::TakeRequest() { return std::exchange(requested_, false); }

float ScreenTransition::OldPictureAlpha() const {
    if (duration_ <= 0 || elapsed_ >= duration_) return 0;
    return 1 - elapsed_ / duration_;
}

void ScreenTransition::Step(float dt) {
    // The frame that asks draws the old picture whole; time counts from the next one.
    if (!requested_) elapsed_ += dt;
}

}  // namespace Vorlund::Engine
