#include "engine/audio/SynthEnvelope.h"

namespace Vorlund::Engine {

float SynthEnvelope::Length(float held) const {
    // Without sustain the note is over when its decay is, however long it is held.
    const float silentFrom = attack + decay;
    if (sustain <= 0 && held >= silentFrom) return silentFrom;
    return held + release;
}

}  // namespace Vorlund::Engine
