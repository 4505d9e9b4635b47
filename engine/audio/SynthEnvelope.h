#pragma once

namespace Vorlund::Engine {

// The loudness of a note over time: a rise to full, a fall to the sustain level, the sustain
// while the note is held, and a fade to silence after it is let go. Times in seconds; the
// falls are curved (quadratic), which sounds closer to a struck or plucked thing than a line.
// At runs for every sample of every note, so it is here to be inlined.
struct SynthEnvelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0;  // 0..1
    float release = 0.05f;

    // A hit: up in `attack`, gone after `decay`.
    static SynthEnvelope Percussive(float attack, float decay) { return {attack, decay, 0, 0}; }

    // The level `t` seconds after the note began, for a note held throughout.
    float At(float t) const {
        if (t < 0) return 0;
        if (t < attack) return t / attack;
        const float afterAttack = t - attack;
        if (afterAttack < decay) {
            const float left = 1 - afterAttack / decay;
            return sustain + (1 - sustain) * left * left;
        }
        return sustain;
    }
    // The same for a note let go after `held` seconds.
    float At(float t, float held) const {
        if (t < held) return At(t);
        if (release <= 0) return 0;
        const float left = 1 - (t - held) / release;
        return left <= 0 ? 0 : At(held) * left * left;
    }
    // How long the note sounds in all.
    float Length(float held) const;
};

}  // namespace Vorlund::Engine
