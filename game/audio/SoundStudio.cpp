/*
 * Builds the shared hits by layering short synth voices into one buffer. Each helper works out its
 * envelopes and gains from its arguments and records through Add at the given time, so helpers can
 * be combined in one design. Finish works on the whole buffer and so comes after the last voice.
 */
#include "game/audio/SoundStudio.h"

namespace Vorlund::Brackwater {

using Engine::SynthFilterMode;
using Engine::SynthVoice;

namespace {
// Below what phone speakers and most ears give back.
constexpr float LOWEST_HZ = 20.0f;
}  // namespace

// The filter runs first because it changes the peak; levelling before it would leave the loudest
// sample off the requested value.
void SoundStudio::Finish(float peak, bool loop) {
    buffer_.HighPass(LOWEST_HZ, loop);
    buffer_.Normalize(peak);
}

void SoundStudio::Tick(float at, float pitch, float gain) {
    Add({.from = pitch, .envelope = Hit(0.012f, 0.0005f), .gain = gain}, at, 0.012f);
    Add({.noise = true, .filter = SynthFilterMode::HIGHPASS, .cutoff = 3000, .envelope = Hit(0.006f, 0.0005f),
         .gain = 0.6f * gain},
        at, 0.006f);
}

// The noise gives the hit its attack: it has half the tone's gain and is gone in half the time.
void SoundStudio::Thump(float at, float from, float to, float decay, float gain) {
    Add({.from = from, .to = to, .envelope = Hit(decay), .gain = gain}, at, decay);
    Add({.noise = true, .cutoff = 900, .cutoffTo = 200, .envelope = Hit(0.5f * decay, 0.001f), .gain = 0.5f * gain},
        at, 0.5f * decay);
}

void SoundStudio::Metal(float at, float base, float decay, float gain) {
    static constexpr float RATIOS[] = {1.0f, 2.76f, 5.40f, 8.93f};
    for (int i = 0; i < 4; ++i) {
        // With a decay of 1 s the four partials last 1, 0.63, 0.45 and 0.36 s, at 1, 1/2, 1/3 and
        // 1/4 of the gain.
        const float partialDecay = decay / (1 + 0.6f * static_cast<float>(i));
        Add({.from = base * RATIOS[i], .envelope = Hit(partialDecay, 0.001f), .gain = gain / static_cast<float>(1 + i)},
            at, partialDecay);
    }
    Add({.noise = true, .filter = SynthFilterMode::HIGHPASS, .cutoff = 2500, .envelope = Hit(0.02f, 0.001f),
         .gain = 0.8f * gain},
        at, 0.02f);
}

void SoundStudio::Bloop(float at, float from, float to, float length, float gain) {
    Add({.from = from, .to = to, .envelope = Hit(length, 0.003f), .gain = gain}, at, length);
}

void SoundStudio::Whoosh(float at, float from, float to, float length, float gain) {
    Add({.noise = true, .filter = SynthFilterMode::BANDPASS, .cutoff = from, .cutoffTo = to, .resonance = 1.2f,
         .envelope = {0.45f * length, 0.55f * length, 0, 0}, .gain = gain},
        at, length);
}

}  // namespace Vorlund::Brackwater
