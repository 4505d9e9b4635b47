#pragma once
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace Vorlund::Engine {

// A sequence: tweens and pauses on one timeline, built before its first frame. Append
// puts a tween at the current end, Join beside the last tween or callback, AppendInterval
// adds a pause, AppendCallback a call at the current end. A tween given to a sequence is
// driven by it from then on (its handle still answers IsActive and takes OnComplete).
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;

    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);

private:
    friend class Tween;
    using TweenHandle::TweenHandle;
};

}  // namespace Vorlund::Engine
