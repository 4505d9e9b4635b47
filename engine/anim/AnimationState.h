#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/TrackEntry.h"

namespace Vorlund::Engine {

// Named animations of one rig on numbered tracks. Higher tracks pose the bones they key over
// the lower ones (a head overlay on track 1). Each track plays one entry and may queue more.
// A state without data (its rig failed to load) accepts every call and plays nothing.
class AnimationState {
public:
    static constexpr int MAX_TRACKS = 8;

    explicit AnimationState(const SkeletonData* data, std::string owner = {});
    ~AnimationState();  // ends every entry, so routines waiting on one go on
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Plays `name` now, replacing the track's entry and queue. An unknown name is a warning
    // and changes nothing (null is returned).
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Queues `name` behind the track's last entry (see TrackEntry::Delay); plays it now on an idle track.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    // Fades the track out over `mixDuration`, giving its bones back to the lower tracks (or the rest pose).
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    void ClearTrack(int track);
    void ClearTracks();
    // The entry the track plays now; null when it plays nothing.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;

    // Scales time for every track; 0 freezes the figure.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // Advances the tracks: completions (with their callbacks), then queued entries taking over.
    void Update(float dt);
    // Poses the skeleton's local bones from the tracks, over what they hold now.
    void Apply(Skeleton& skeleton);

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
        std::vector<BonePose> to, applied, from;  // one per bone
        std::vector<char> appliedMask, fromMask;   // which bones the track posed
    };

    Track* TrackAt(int index, std::string_view operation);
    const AnimationData* FindAnimation(std::string_view name) const;
    std::shared_ptr<TrackEntry> NewEntry(const AnimationData* animation, int track, bool loop) const;
    void Start(Track& track, std::shared_ptr<TrackEntry> entry);
    static void Schedule(TrackEntry& next, const TrackEntry& previous);
    static void End(TrackEntry& entry);
    static void EndAll(Track& track);
    void UpdateTrack(Track& track, float dt);
    void ApplyTrack(Track& track, std::vector<BonePose>& locals);

    const SkeletonData* data_;
    std::string owner_;
    std::vector<Track> tracks_;  // reserved up front: callbacks may add tracks while others update
    float timeScale_ = 1;
};

}  // namespace Vorlund::Engine
