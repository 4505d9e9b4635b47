#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/TweenHandle.h"

namespace Vorlund::Engine {

struct TweenData;
enum class TweenKind : std::uint8_t;

enum class TweenLogBehaviour { Default, ErrorsOnly };

// Steps every running tween once a frame, after the scripts. Tweens live in a pool of
// slots that ended tweens give back, so a running game steps them without allocating.
// A tween made during a frame takes its first step in the next one: its time, like a
// routine's Wait, counts from the frame it was made in.
class TweenSystem final : public WorldSystem, public Object {
public:
    static constexpr FramePhase PHASE = FramePhase::Animation;

    explicit TweenSystem(World& world);
    ~TweenSystem() override;

    // recycle: ended tweens leave their waypoint and step lists' memory for the next ones
    // (slots are pooled either way, and a handle never reaches a later tween in its slot).
    // safeMode: an exception from a callback or setter ends that tween with an error line
    // instead of leaving the frame; a destroyed target ends its tween without a word
    // (outside safe mode with a warning). ErrorsOnly: no warnings about misuse.
    void Init(bool recycle, bool safeMode, TweenLogBehaviour logBehaviour);

    void Step(float dt) override;

    // Tweens and sequences running on their own (not counting those inside a sequence).
    std::size_t ActiveCount() const;

private:
    friend class Tween;
    friend class TweenHandle;
    friend class SequenceHandle;

    TweenId Create(TweenKind kind);
    TweenData* Find(TweenId id) const;
    void Kill(TweenId id, bool complete);
    // Ends the tweens on `target` and the sequences holding one; returns how many ended.
    int Kill(const Object* target, bool complete);
    void Append(TweenId sequence, TweenId child, bool join);
    void AppendInterval(TweenId sequence, float seconds);
    void AppendCallback(TweenId sequence, std::function<void()> callback);
    TweenData* Unstarted(TweenId sequence, const char* operation);
    void Warn(std::string_view message) const;

    // Shows a tween running on its own at `time` since it was made; at its end (or when
    // `finish`) it completes and runs its OnComplete.
    void Advance(TweenId id, double time, bool finish);
    bool AdvanceSequence(TweenId id, double shown, double time);
    bool RenderTimeline(TweenId id, double from, double to, bool fire);
    bool Call(const std::function<void()>& callback, TweenId owner);
    bool TargetsAlive(const TweenData& tween) const;
    bool Uses(const TweenData& tween, const Object* target) const;
    void Finish(TweenId id);
    void Release(std::uint32_t index);
    template <typename F>
    void Guarded(TweenId id, F&& action);

    World& world_;
    std::vector<std::unique_ptr<TweenData>> pool_;
    std::vector<std::uint32_t> free_;
    std::vector<TweenId> active_;  // running on their own, in the order they were made
    bool recycle_ = false;
    bool safeMode_ = true;
    TweenLogBehaviour logBehaviour_ = TweenLogBehaviour::Default;
};

}  // namespace Vorlund::Engine
