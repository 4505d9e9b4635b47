#pragma once
#include "engine/audio/SynthBuffer.h"
#include "engine/audio/SynthEnvelope.h"
#include "engine/audio/SynthFilter.h"
#include "engine/audio/SynthNoise.h"
#include "engine/audio/SynthOscillator.h"

namespace Vorlund::Engine {

// One sounding note: a wave or noise, through an optional filter, shaped by an envelope.
// Pitch and cutoff glide from their first to their second value while the note is held,
// by equal ratios (evenly in musical steps), which is how a falling thump, a rising jump or a
// closing whoosh sound.
struct SynthVoice {
    static constexpr float UNFILTERED = 0;

    bool noise = false;  // noise instead of the wave
    SynthWave wave = SynthWave::SINE;
    float from = 440;        // Hz
    float to = 0;            // 0 holds `from`
    float vibratoRate = 0;   // Hz
    float vibratoDepth = 0;  // fraction of the pitch
    float duty = 0.25f;      // of a PULSE
    SynthFilterMode filter = SynthFilterMode::LOWPASS;
    float cutoff = UNFILTERED;
    float cutoffTo = 0;  // 0 holds `cutoff`
    float resonance = 0.707f;
    SynthEnvelope envelope;
    float gain = 1;

    // Adds the note `at` seconds into `buffer`, let go after `held` seconds; noise is drawn from
    // `random`. With `wrap` a note running past the end goes on at the start (loops).
    void AddTo(SynthBuffer& buffer, float at, float held, SynthNoise& random, bool wrap = false) const;

    // Equal temperament, A4 (note 69) at 440 Hz.
    static float NoteHz(int midiNote);
};

}  // namespace Vorlund::Engine
