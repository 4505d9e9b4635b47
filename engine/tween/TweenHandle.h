#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace Vorlund::Engine {

class TweenSystem;
struct TweenData;

// How a looping tween starts each pass: from its start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

// A slot of the tween pool and the generation it had when the tween was made; a reused
// slot has another generation, so an old id never reaches the new tween.
struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

// A script's hold on one tween. Safe to keep and to call after the tween has ended or its
// world is gone: every call then does nothing and the queries answer false. The setters
// chain; set timing (delay, loops) before the tween goes into a sequence.
class TweenHandle {
public:
    TweenHandle() = default;

    // Until the tween completes or is killed.
    bool IsActive() const;
    // Active and not paused (a tween in a sequence follows its sequence).
    bool IsPlaying() const;

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // count -1 loops until killed; 0 and 1 both play once.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs once when the tween completes by itself or through Kill(true); never when it is
    // killed without completing or its target is destroyed.
    TweenHandle& OnComplete(std::function<void()> callback);

    void Pause();
    void Play();
    // Ends the tween; with `complete` it first jumps to its end (an endless tween to the
    // end of its current pass) and runs OnComplete.
    void Kill(bool complete = false);

protected:
    friend class Tween;
    friend class TweenSystem;
    friend class SequenceHandle;
    TweenHandle(TweenSystem* system, TweenId id);

    TweenData* Data() const;
    // The data when its timing may still change (a tween in a sequence is driven by it).
    TweenData* Editable(const char* operation) const;

    Ref<TweenSystem> system_;
    TweenId id_;
};

}  // namespace Vorlund::Engine
