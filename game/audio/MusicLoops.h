#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/audio/SynthBuffer.h"
#include "engine/audio/SynthNoise.h"
#include "framework/types/GameEnums.h"
#include "game/audio/SoundStudio.h"

namespace Vorlund::Brackwater {

// The four music tracks: short chiptune loops of melody, bass, arpeggio and drums that end
// where they begin, so a looping source plays them without a seam.
class MusicLoops {
public:
    static constexpr int TRACK_COUNT = 4;

    // The value's name, e.g. "BG_HOME"; "" outside the enumeration.
    static std::string_view Name(BACKGROUND_TYPE type);
    // The track, levelled; an empty buffer outside the enumeration. The same every time.
    static Engine::SynthBuffer Make(BACKGROUND_TYPE type, int sampleRate);

    // A track made a few notes at a time, so that making it can be spread over idle moments or
    // done on another thread; the samples are the same however the work is cut up. Step and
    // Finish may be called from different threads.
    class Maker {
    public:
        using Note = std::function<void(SoundStudio&)>;

        Maker(BACKGROUND_TYPE type, int sampleRate);
        Maker(const Maker&) = delete;
        Maker& operator=(const Maker&) = delete;

        // Plays up to `notes` more notes into the track, or, once they are all played, levels
        // it; true once the track is whole.
        bool Step(std::size_t notes);
        bool Done() const;
        // The whole track, the rest of it made now. Once only.
        Engine::SynthBuffer Finish();

    private:
        bool StepLocked(std::size_t notes);

        mutable std::mutex mutex_;
        Engine::SynthBuffer buffer_;
        Engine::SynthNoise noise_;
        SoundStudio studio_;
        bool known_;
        std::vector<Note> notes_;
        std::size_t next_ = 0;
        bool done_ = false;
    };
};

}  // namespace Vorlund::Brackwater
