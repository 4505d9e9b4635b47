/*
 * Plays animations on numbered tracks, each with a current entry and a queue behind it. Update
 * moves the entries' times, calls OnComplete and starts queued entries; Apply writes the tracks'
 * poses into the skeleton in index order, so a higher track is laid over a lower one. Apply also
 * records what each track showed, and the next entry fades from that record, so a fade needs an
 * Apply before the switch.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Vorlund::Engine {

namespace {

// Frame times summed in floats fall just short of round values (60 x 1/60 < 1).
constexpr float TIME_EPSILON = 1e-5f;

float Passes(float trackTime, float duration) { return std::floor((std::max(trackTime, 0.0f) + TIME_EPSILON) / duration); }

BonePose Lerp(const BonePose& p, const BonePose& q, float t) {
    return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.rotation + (q.rotation - p.rotation) * t,
            p.scaleX + (q.scaleX - p.scaleX) * t, p.scaleY + (q.scaleY - p.scaleY) * t};
}

}  // namespace

AnimationState::AnimationState(const SkeletonData* data, std::string owner) : data_(data), owner_(std::move(owner)) {
    // Room for every track up front: an OnComplete callback may open a new track while UpdateTrack
    // holds a reference to one, and growth must not move them.
    if (data_) tracks_.reserve(MAX_TRACKS);
}

AnimationState::~AnimationState() { ClearTracks(); }

// Tracks are made on demand and gaps below are filled: asking for 2 first makes 0, 1 and 2. The
// buffers get one slot per bone, which ApplyTrack relies on.
AnimationState::Track* AnimationState::TrackAt(int index, std::string_view operation) {
    if (!data_) return nullptr;
    if (index < 0 || index >= MAX_TRACKS) {
        Log::Warning("{}: {} on track {}: tracks are 0 to {}", owner_, operation, index, MAX_TRACKS - 1);
        return nullptr;
    }
    std::size_t bones = data_->bones.size();
    while (tracks_.size() <= static_cast<std::size_t>(index)) {
        Track& t = tracks_.emplace_back();
        t.to.resize(bones);
        t.applied.resize(bones);
        t.from.resize(bones);
        t.appliedMask.assign(bones, 0);
        t.fromMask.assign(bones, 0);
    }
    return &tracks_[static_cast<std::size_t>(index)];
}

const AnimationData* AnimationState::FindAnimation(std::string_view name) const {
    if (!data_) return nullptr;
    const AnimationData* animation = data_->FindAnimation(name);
    if (!animation) Log::Warning("{}: skeleton '{}' has no animation '{}'", owner_, data_->name, name);
    return animation;
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(const AnimationData* animation, int track, bool loop) const {
    return std::make_shared<TrackEntry>(animation, track, loop, data_->defaultMix);
}

// Name and track are checked before anything changes, so a bad call returns null and leaves what
// is playing alone.
std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const AnimationData* animation = FindAnimation(name);
    if (!animation) return nullptr;
    Track* t = TrackAt(track, "SetAnimation");
    if (!t) return nullptr;
    auto entry = NewEntry(animation, track, loop);
    for (auto& queued : t->queue) End(*queued);
    t->queue.clear();
    Start(*t, entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const AnimationData* animation = FindAnimation(name);
    if (!animation) return nullptr;
    Track* t = TrackAt(track, "AddAnimation");
    if (!t) return nullptr;
    auto entry = NewEntry(animation, track, loop);
    entry->delay_ = delay;
    if (!t->current) {
        // On an idle track the delay becomes negative time: a delay of 0.5 starts the entry at
        // -0.5.
        entry->trackTime_ = -std::max(delay, 0.0f);
        Start(*t, entry);
    } else {
        // Only the front of the queue can be scheduled, as its start depends on the entry now
        // playing; the rest wait for UpdateTrack.
        if (t->queue.empty()) Schedule(*entry, *t->current);
        t->queue.push_back(entry);
    }
    return entry;
}

// An entry without an animation poses no bone itself, so the bones fade from the last pose to
// whatever lies beneath.
std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    Track* t = TrackAt(track, "SetEmptyAnimation");
    if (!t) return nullptr;
    auto entry = NewEntry(nullptr, track, false);
    entry->mixDuration_ = std::max(mixDuration, 0.0f);
    for (auto& queued : t->queue) End(*queued);
    t->queue.clear();
    Start(*t, entry);
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && static_cast<std::size_t>(track) < tracks_.size()) EndAll(tracks_[static_cast<std::size_t>(track)]);
}

void AnimationState::ClearTracks() {
    for (auto& t : tracks_) EndAll(t);
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)].current;
}

// The new entry crossfades from what the track showed last, frozen at that pose.
void AnimationState::Start(Track& track, std::shared_ptr<TrackEntry> entry) {
    if (track.current) {
        End(*track.current);
        // The mask dates from the last Apply, so of two switches in one frame the second also
        // fades from the pose that was shown.
        bool posed = std::find(track.appliedMask.begin(), track.appliedMask.end(), 1) != track.appliedMask.end();
        if (posed) {  // mixes only if its mix duration is above 0 (it may be set after this)
            track.from = track.applied;
            track.fromMask = track.appliedMask;
            entry->mixing_ = true;
        }
    }
    track.current = std::move(entry);
}

// startAt_ is on the previous entry's clock. A positive delay is that time itself; otherwise it
// counts from the end, so duration 1 and delay -0.2 give 0.8. A loop ends with its current pass:
// at time 2.3 that is 3.
void AnimationState::Schedule(TrackEntry& next, const TrackEntry& previous) {
    if (next.delay_ > 0) {
        next.startAt_ = next.delay_;
        return;
    }
    float duration = previous.Duration();
    float end = previous.IsEmpty() ? previous.mixDuration_ : duration;
    if (previous.loop_ && duration > 0) end = duration * (Passes(previous.trackTime_, duration) + 1);
    next.startAt_ = end + next.delay_;
}

void AnimationState::End(TrackEntry& entry) {
    entry.ended_ = true;
    entry.mixing_ = false;
    entry.OnComplete = nullptr;  // drops what the callback holds
}

void AnimationState::EndAll(Track& track) {
    for (auto& queued : track.queue) End(*queued);
    track.queue.clear();
    if (track.current) End(*track.current);
    track.current = nullptr;
}

void AnimationState::Update(float dt) {
    // Goes by index and rereads the size, since a callback may add a track during the loop.
    for (std::size_t i = 0; i < tracks_.size(); ++i) UpdateTrack(tracks_[i], dt);
}

void AnimationState::UpdateTrack(Track& track, float dt) {
    std::shared_ptr<TrackEntry> entry = track.current;
    if (!entry) return;
    float delta = dt * timeScale_ * entry->timeScale_;
    float before = entry->trackTime_;
    entry->trackTime_ += delta;
    if (entry->mixing_) {
        entry->mixTime_ += delta;
        if (entry->mixTime_ >= entry->mixDuration_) entry->mixing_ = false;
    }

    bool completed = false;
    float duration = entry->Duration();
    if (entry->IsEmpty()) {
        completed = !entry->complete_ && !entry->mixing_;
    } else if (entry->loop_) {
        // At most one completion per update: a step from 0.9 to 3.1 at duration 1 passes three
        // ends but reports once.
        completed = delta > 0 && Passes(entry->trackTime_, duration) > Passes(before, duration);
    } else {
        completed = before + TIME_EPSILON < duration && entry->trackTime_ + TIME_EPSILON >= duration;
    }
    if (completed) {
        entry->complete_ = true;
        if (entry->OnComplete) {
            // Moved out first because the callback may end this entry or set a new OnComplete,
            // which would destroy the function while it runs. It is put back only if neither
            // happened.
            auto callback = std::move(entry->OnComplete);
            callback(*entry);
            if (!entry->ended_ && !entry->OnComplete) entry->OnComplete = std::move(callback);
        }
        if (track.current != entry) return;  // the callback set another animation
    }

    if (track.queue.empty() || entry->trackTime_ + TIME_EPSILON < track.queue.front()->startAt_) return;
    std::shared_ptr<TrackEntry> next = std::move(track.queue.front());
    track.queue.erase(track.queue.begin());
    // Time past the start carries over: 1.02 against a start of 1.0 begins the next entry at 0.02.
    float leftover = entry->trackTime_ - next->startAt_;
    Start(track, next);
    next->trackTime_ = leftover;
    // Comes after the new entry's time is set, since Schedule reads that time for loops.
    if (!track.queue.empty()) Schedule(*track.queue.front(), *next);
}

void AnimationState::Apply(Skeleton& skeleton) {
    if (!data_) return;
    for (auto& track : tracks_) ApplyTrack(track, skeleton.Locals());
}

void AnimationState::ApplyTrack(Track& track, std::vector<BonePose>& locals) {
    std::fill(track.appliedMask.begin(), track.appliedMask.end(), 0);
    const TrackEntry* entry = track.current.get();
    if (!entry) return;
    // Starting from the current locals gives bones and channels without keys the value left by
    // lower tracks.
    std::copy(locals.begin(), locals.end(), track.to.begin());
    if (entry->animation_) {
        float time = entry->AnimationTime();
        for (const BoneTimelines& bt : entry->animation_->bones) {
            std::size_t b = static_cast<std::size_t>(bt.bone);
            const BonePose& rest = data_->bones[b].rest;
            BonePose& pose = track.to[b];
            // Keys are relative to the rest pose: rotation and position add, scale multiplies, so
            // rest scale 2 with key 0.5 gives 1.
            if (!bt.rotate.Empty()) pose.rotation = rest.rotation + bt.rotate.Sample(time).x;
            if (!bt.translate.Empty()) {
                Vector2 v = bt.translate.Sample(time);
                pose.x = rest.x + v.x;
                pose.y = rest.y + v.y;
            }
            if (!bt.scale.Empty()) {
                Vector2 v = bt.scale.Sample(time);
                pose.scaleX = rest.scaleX * v.x;
                pose.scaleY = rest.scaleY * v.y;
            }
            track.appliedMask[b] = 1;
        }
    }
    bool mixing = entry->mixing_ && entry->mixDuration_ > 0;
    float alpha = mixing ? std::clamp(entry->mixTime_ / entry->mixDuration_, 0.0f, 1.0f) : 1.0f;
    for (std::size_t b = 0; b < locals.size(); ++b) {
        // A bone that only the old pose moved fades back to the value beneath; one that only the
        // new animation moves fades in from it.
        bool fading = mixing && track.fromMask[b];
        if (!track.appliedMask[b] && !fading) continue;
        BonePose pose = mixing ? Lerp(fading ? track.from[b] : locals[b], track.to[b], alpha) : track.to[b];
        locals[b] = pose;
        // The blended pose is what gets recorded, so a switch in mid-fade goes on from there
        // without a jump.
        track.applied[b] = pose;
        track.appliedMask[b] = 1;
    }
}

}  // namespace Vorlund::Engine
