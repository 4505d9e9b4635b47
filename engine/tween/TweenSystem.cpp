/*
 * Owns the tween slots and moves them through time. Step advances each running tween by the frame
 * time; Advance renders a plain tween itself and hands a sequence to AdvanceSequence, which walks
 * its passes and lets RenderTimeline show the children. Script callbacks can end tweens or make
 * new ones at any point, so ids are looked up again after them and a false result means the
 * sequence's slot is gone. Release frees a slot at once, while its id stays in active_ until the
 * sweep at the end of Step.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/tween/TweenData.h"

namespace Vorlund::Engine {

namespace {
constexpr std::size_t INITIAL_POOL = 64;

// Whether a playhead moving from `from` to `to` passes `at`; the half-open window, shifted
// by the tolerance, lets each point fire in exactly one frame.
bool Crosses(double at, double from, double to) {
    // Moving from 0.1 to 0.2 passes a point at 0.2, and the next move, from 0.2, does not. A
    // `from` of -1 lets a point at 0 fire.
    return from + TWEEN_TIME_EPSILON < at && at <= to + TWEEN_TIME_EPSILON;
}
}  // namespace

TweenSystem::TweenSystem(World& world) : world_(world) {
    pool_.reserve(INITIAL_POOL);
    free_.reserve(INITIAL_POOL);
    active_.reserve(INITIAL_POOL);
    for (std::size_t i = 0; i < INITIAL_POOL; ++i) pool_.push_back(std::make_unique<TweenData>());
    // Pushed in reverse, so that slot 0 is the first to be taken from the back.
    for (std::size_t i = INITIAL_POOL; i > 0; --i) free_.push_back(static_cast<std::uint32_t>(i - 1));
}

TweenSystem::~TweenSystem() = default;

void TweenSystem::Init(bool recycle, bool safeMode, TweenLogBehaviour logBehaviour) {
    recycle_ = recycle;
    safeMode_ = safeMode;
    logBehaviour_ = logBehaviour;
}

void TweenSystem::Warn(std::string_view message) const {
    if (logBehaviour_ == TweenLogBehaviour::Default) Log::Warning("tween: {}", message);
}

TweenId TweenSystem::Create(TweenKind kind) {
    std::uint32_t index;
    if (free_.empty()) {
        index = static_cast<std::uint32_t>(pool_.size());
        // Slots are held by pointer, so references to a TweenData stay valid when the pool grows
        // during a callback.
        pool_.push_back(std::make_unique<TweenData>());
        // Room for every slot, so that giving one back in Release does not allocate.
        free_.reserve(pool_.size());
    } else {
        index = free_.back();
        free_.pop_back();
    }
    TweenData& t = *pool_[index];
    t.inUse = true;
    t.kind = kind;
    t.createdFrame = world_.FrameCount();
    TweenId id{index, t.generation};
    active_.push_back(id);
    return id;
}

TweenData* TweenSystem::Find(TweenId id) const {
    if (id.index >= pool_.size()) return nullptr;
    TweenData* t = pool_[id.index].get();
    return t->inUse && t->generation == id.generation ? t : nullptr;
}

std::size_t TweenSystem::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), [this](TweenId id) {
        const TweenData* t = Find(id);
        return t && t->parent == NO_TWEEN;
    }));
}

template <typename F>
void TweenSystem::Guarded(TweenId id, F&& action) {
    if (!safeMode_) {
        action();
        return;
    }
    try {
        action();
    } catch (const std::exception& e) {
        Log::Error("tween ended by an exception: {}", e.what());
        // The tween may be gone already, for instance when its OnComplete threw after Finish had
        // released it.
        if (Find(id)) Release(id.index);
    } catch (...) {
        Log::Error("tween ended by an unknown exception");
        if (Find(id)) Release(id.index);
    }
}

void TweenSystem::Step(float dt) {
    std::uint64_t frame = world_.FrameCount();
    std::size_t count = active_.size();  // tweens made by callbacks now start next frame
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, since a callback that makes a tween can reallocate active_.
        TweenId id = active_[i];
        TweenData* t = Find(id);
        if (!t || t->parent != NO_TWEEN || t->paused || t->createdFrame == frame) continue;
        // The position is -1 before the first step, which must count as 0.
        Guarded(id, [&] { Advance(id, std::max(t->position, 0.0) + dt, false); });
    }
    // Tweens that joined a sequence leave the list too; from then on their parent drives them.
    std::erase_if(active_, [this](TweenId id) {
        const TweenData* t = Find(id);
        return !t || t->parent != NO_TWEEN;
    });
}

void TweenSystem::Advance(TweenId id, double time, bool finish) {
    TweenData& t = *pool_[id.index];
    if (!TargetsAlive(t)) {
        if (!safeMode_) Warn("the target of a tween was destroyed; the tween is killed");
        Release(id.index);
        return;
    }
    double span = t.Span();
    // Summed frame times may fall just short: 0.4999999 of a 0.5 span counts as the end, and the
    // time is then set to exactly 0.5.
    finish = finish || time + TWEEN_TIME_EPSILON >= span;
    if (finish) time = span;
    double from = t.position;
    t.position = time;  // started from here on, also for the callbacks it runs now
    if (t.kind == TweenKind::Sequence) {
        // False means the slot was released during a callback, so neither `t` nor Finish may be
        // used after it.
        if (!AdvanceSequence(id, from, time)) return;
    } else {
        t.RenderAt(time);
    }
    if (finish) Finish(id);
}

// Walks a sequence's passes from where it was `shown` last to `time`: a restart pass begins
// by rewinding its tweens, a yoyo pass plays the timeline backwards. Callbacks fire on
// forward passes only. Returns false when a callback ended the sequence.
bool TweenSystem::AdvanceSequence(TweenId id, double shown, double time) {
    TweenData& s = *pool_[id.index];
    double d = s.duration;
    if (time < s.delay) return true;
    // Pass -1 marks a sequence not shown past its delay yet; its first pass then comes from -1, so
    // steps at 0 still fire.
    PassPoint first = shown < s.delay ? PassPoint{-1, 0} : LocatePass(shown - s.delay, d, s.loops);
    PassPoint last = LocatePass(time - s.delay, d, s.loops);
    for (long long pass = std::max(first.pass, 0LL); pass <= last.pass; ++pass) {
        bool continued = pass == first.pass;
        // Going from the end back to 0 puts the children back in reverse order, without callbacks,
        // before the next pass plays.
        if (!continued && pass > 0 && s.loopType == LoopType::Restart && !RenderTimeline(id, d, 0, false))
            return false;
        double passFrom = continued ? first.at : -1;
        // A long frame can cover several passes; each earlier one is played to its end, so its
        // callbacks are not skipped.
        double passTo = pass < last.pass ? d : last.at;
        bool forward = s.loopType == LoopType::Restart || pass % 2 == 0;
        bool alive = forward ? RenderTimeline(id, passFrom, passTo, true)
                             : RenderTimeline(id, d - std::max(passFrom, 0.0), d - passTo, false);
        if (!alive) return false;
    }
    return true;
}

// Shows every step of one pass of a sequence at timeline time `to`, coming from `from`
// (below 0: before the pass began). Steps are visited in the direction of play, so a
// later tween on the same target starts from where an earlier one left it.
bool TweenSystem::RenderTimeline(TweenId id, double from, double to, bool fire) {
    TweenData& s = *pool_[id.index];
    bool forward = to >= from;
    std::size_t n = s.steps.size();
    for (std::size_t k = 0; k < n; ++k) {
        const SequenceStep& step = s.steps[forward ? k : n - 1 - k];
        if (step.child == NO_TWEEN) {
            if (fire && Crosses(step.start, from, to) && !Call(step.callback, id)) return false;
            continue;
        }
        TweenData& child = *pool_[step.child];
        double span = child.Span();
        double a = from - step.start, b = to - step.start;
        // Neither end of the move reaches this child, so its start value is not captured yet.
        if (a < 0 && b < 0) continue;
        double la = std::clamp(a, 0.0, span);
        double lb = b + TWEEN_TIME_EPSILON >= span ? span : std::clamp(b, 0.0, span);
        // A child whose clamped time has not moved is left alone; otherwise a finished tween would
        // overwrite a later one on the same target. For a child at 1 with span 0.5, moving from
        // 1.2 to 2 renders 0.5, and moves beyond that render nothing. The `started` test gives a
        // child without any span its one render.
        if (la != lb || !child.started) child.RenderAt(lb);
        // The callback stays in the child, so it runs again on each forward pass.
        if (fire && child.onComplete && Crosses(span, a, b) && !Call(child.onComplete, id)) return false;
    }
    return true;
}

bool TweenSystem::Call(const std::function<void()>& callback, TweenId owner) {
    if (!callback) return true;
    std::function<void()> call = callback;  // the call may end the owner and free the original
    call();
    return Find(owner) != nullptr;
}

void TweenSystem::Finish(TweenId id) {
    std::function<void()> callback = std::move(pool_[id.index]->onComplete);
    Release(id.index);  // first, so that the callback sees the tween ended and may reuse its slot
    if (callback) callback();
}

void TweenSystem::Release(std::uint32_t index) {
    TweenData& t = *pool_[index];
    // Keeps a slot from entering the free list twice.
    if (!t.inUse) return;
    for (const SequenceStep& step : t.steps)
        if (step.child != NO_TWEEN) Release(step.child);
    t.Reset(recycle_);
    free_.push_back(index);
}

bool TweenSystem::TargetsAlive(const TweenData& t) const {
    if (!t.TargetAlive()) return false;
    // One level is enough, as sequences do not nest. A single destroyed target ends the whole
    // sequence.
    for (const SequenceStep& step : t.steps)
        if (step.child != NO_TWEEN && !pool_[step.child]->TargetAlive()) return false;
    return true;
}

bool TweenSystem::Uses(const TweenData& t, const Object* target) const {
    if (t.hasTarget && t.target.Get() == target) return true;
    for (const SequenceStep& step : t.steps)
        if (step.child != NO_TWEEN && Uses(*pool_[step.child], target)) return true;
    return false;
}

void TweenSystem::Kill(TweenId id, bool complete) {
    TweenData* t = Find(id);
    if (!t) return;
    if (!complete) {
        Release(id.index);
        return;
    }
    if (t->loops < 0 && t->duration > 0) {  // the current pass becomes the last
        double run = std::max(t->position - t->delay, 0.0);
        // With a duration of 0.5 and 1.2 seconds run, loops becomes 3 and the tween jumps to 1.5.
        t->loops = static_cast<int>(std::floor(run / t->duration)) + 1;
    }
    Guarded(id, [&] { Advance(id, t->Span(), true); });
}

int TweenSystem::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // Fixed beforehand, so tweens made by an OnComplete during this loop are not killed with the
    // rest.
    std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenData* t = Find(active_[i]);
        if (!t || t->parent != NO_TWEEN || !Uses(*t, target)) continue;
        Kill(active_[i], complete);
        ++killed;
    }
    return killed;
}

TweenData* TweenSystem::Unstarted(TweenId sequence, const char* operation) {
    TweenData* s = Find(sequence);
    if (!s) return nullptr;
    // The position turns non-negative at the first Advance; after that the timeline may no longer
    // change.
    if (s->position >= 0) {
        Warn(fmt::format("{} ignored: the sequence has started", operation));
        return nullptr;
    }
    return s;
}

void TweenSystem::Append(TweenId sequence, TweenId child, bool join) {
    const char* operation = join ? "Join" : "Append";
    TweenData* s = Unstarted(sequence, operation);
    if (!s) return;
    TweenData* c = Find(child);
    const char* refusal = nullptr;
    if (!c) refusal = "the tween has ended";
    else if (c->kind == TweenKind::Sequence) refusal = "a sequence cannot go into a sequence";
    else if (c->parent != NO_TWEEN) refusal = "the tween is in a sequence already";
    else if (c->position >= 0) refusal = "the tween is playing already";
    if (refusal) {
        Warn(fmt::format("{} ignored: {}", operation, refusal));
        return;
    }
    // An endless child would have an infinite span and make the sequence's duration infinite.
    if (c->loops < 0) {
        Warn("endless loops play once inside a sequence");
        c->loops = 1;
    }
    // Appending 0.3 s, an interval of 0.2 and 0.7 s gives starts 0 and 0.5 and a duration of 1.2.
    // Joining 1 s then also starts at 0.5 and extends the duration to 1.5.
    double start = join ? (s->steps.empty() ? 0.0 : s->steps.back().start) : s->duration;
    c->parent = sequence.index;
    // Play is refused once there is a parent, so an earlier pause is lifted here.
    c->paused = false;
    s->steps.push_back(SequenceStep{start, child.index, {}});
    s->duration = std::max(s->duration, start + c->Span());
}

void TweenSystem::AppendInterval(TweenId sequence, float seconds) {
    // An interval is no step, only a later end, so a trailing one still lengthens the sequence.
    if (TweenData* s = Unstarted(sequence, "AppendInterval")) s->duration += std::max(0.0f, seconds);
}

void TweenSystem::AppendCallback(TweenId sequence, std::function<void()> callback) {
    // The callback sits at the current end and adds no length; a tween joined next starts together
    // with it.
    if (TweenData* s = Unstarted(sequence, "AppendCallback"))
        s->steps.push_back(SequenceStep{s->duration, NO_TWEEN, std::move(callback)});
}

}  // namespace Vorlund::Engine
