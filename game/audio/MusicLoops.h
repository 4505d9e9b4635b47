#pragma once
#include <string_view>

#include "engine/audio/SynthBuffer.h"
#include "framework/types/GameEnums.h"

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
};

}  // namespace Vorlund::Brackwater
