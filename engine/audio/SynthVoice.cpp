#include "engine/audio/SynthVoice.h"

#include <cmath>

#include "engine/audio/SynthGlide.h"

namespace Vorlund::Engine {

// The settings are copied into locals: the compiler can then keep them in registers, where
// it could not for fields it must assume the buffer's writes may touch.
void SynthVoice::AddTo(SynthBuffer& buffer, float at, float held, SynthNoise& random, bool wrap) const {
    const int rate = buffer.SampleRate();
    const bool useNoise = noise;
    const bool filtered = cutoff > 0;
    const float depth = vibratoDepth;
    const float vibrato = vibratoRate;
    const float level = gain;
    const SynthEnvelope shape = envelope;
    SynthOscillator oscillator(wave, rate, duty);
    SynthGlide pitch(from, to, held, rate);
    SynthFilter shaper(filter, rate, filtered ? cutoff : 1000.0f, resonance);
    SynthGlide sweep(filtered ? cutoff : 1.0f, cutoffTo, held, rate);
    SynthNoise source = random;  // drawn from here, handed back after
    buffer.Mix(at, shape.Length(held), [&](float t) {
        float sample = 0;
        if (useNoise) {
            sample = source.Next();
        } else {
            float f = pitch.Value();
            if (depth > 0) f *= 1 + depth * SynthOscillator::Sine(vibrato * t);
            pitch.Next();
            sample = oscillator.Next(f);
        }
        if (filtered) {
            if (sweep.Moving()) {
                sweep.Next();
                shaper.SetCutoff(sweep.Value());
            }
            sample = shaper.Process(sample);
        }
        return level * shape.At(t, held) * sample;
    }, wrap);
    random = source;
}

float SynthVoice::NoteHz(int midiNote) { return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f); }

}  // namespace Vorlund::Engine
