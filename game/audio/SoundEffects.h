#pragma once
#include <string_view>

#include "engine/audio/SynthBuffer.h"
#include "framework/types/GameEnums.h"

namespace Vorlund::Brackwater {

// The design of every SOUND_TYPE's effect: what it is made of, how long it lasts.
class SoundEffects {
public:
    // The value's name, e.g. "BUTTON_CLICK"; "" outside the enumeration.
    static std::string_view Name(SOUND_TYPE type);
    // The effect, levelled; an empty buffer outside the enumeration. The same every time.
    static Engine::SynthBuffer Make(SOUND_TYPE type, int sampleRate);
};

}  // namespace Vorlund::Brackwater
