#pragma once
#include <functional>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace Vorlund::Engine {

// One animation playing (or queued) on a track of an AnimationState. Held through a
// shared_ptr, so a handle stays safe to read after the entry is replaced or its skeleton goes.
class TrackEntry {
public:
    TrackEntry(const AnimationData* animation, int track, bool loop, float mixDuration);

    // The animation's name; empty for the entry of SetEmptyAnimation.
    const std::string& Name() const;
    bool IsEmpty() const { return animation_ == nullptr; }
    int TrackIndex() const { return track_; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Duration() const { return animation_ ? animation_->duration : 0.0f; }

    // Multiplies the state's time scale for this entry; 0 freezes it.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // Seconds played since the entry started (scaled by time scale; below 0 while a delay
    // runs). Writing it rewinds or skips: a once entry passing its end again completes again.
    float TrackTime() const { return trackTime_; }
    void SetTrackTime(float seconds) { trackTime_ = seconds; }
    // Where in the animation the pose is taken: wrapped for a loop, held at the end otherwise.
    float AnimationTime() const;

    // Queued entries: seconds after the previous entry started, or (0 or less) counted from
    // the end of the previous entry's current pass.
    float Delay() const { return delay_; }
    // Crossfade from the track's previous pose when this entry takes over.
    float MixDuration() const { return mixDuration_; }
    void SetMixDuration(float seconds) { mixDuration_ = seconds; }

    // A once entry reached its end, a loop finished its first pass, an empty entry faded out.
    bool IsComplete() const { return complete_; }
    // Replaced, cleared, or its skeleton is gone: it will not play again.
    bool IsEnded() const { return ended_; }

    // Called when the entry completes: once for a once entry, after every pass of a loop.
    std::function<void(TrackEntry&)> OnComplete;

private:
    friend class AnimationState;

    const AnimationData* animation_;
    int track_;
    bool loop_;
    float timeScale_ = 1;
    float trackTime_ = 0;
    float delay_ = 0;
    float startAt_ = 0;  // queued: the previous entry's track time at which this one takes over
    float mixDuration_;
    float mixTime_ = 0;
    bool mixing_ = false;
    bool complete_ = false;
    bool ended_ = false;
};

}  // namespace Vorlund::Engine
