#pragma once
#include "engine/audio/SynthBuffer.h"
#include "engine/audio/SynthNoise.h"
#include "engine/audio/SynthVoice.h"

namespace Vorlund::Brackwater {

// The workbench of the game's sound designs: a buffer to record into, the design's own
// noise, and the few hits many designs share. Times in seconds, pitches in Hz.
class SoundStudio {
public:
    SoundStudio(Engine::SynthBuffer& buffer, Engine::SynthNoise& noise) : buffer_(buffer), noise_(noise) {}

    Engine::SynthBuffer& Buffer() { return buffer_; }
    Engine::SynthNoise& Noise() { return noise_; }
    float Random(float low, float high) { return noise_.Range(low, high); }

    void Add(const Engine::SynthVoice& voice, float at, float held, bool wrap = false) {
        voice.AddTo(buffer_, at, held, noise_, wrap);
    }

    // A short bright tick: a key, a ratchet tooth, a clock.
    void Tick(float at, float pitch, float gain);
    // A dull low hit that drops in pitch: a footstep, a punch, a kick drum.
    void Thump(float at, float from, float to, float decay, float gain);
    // Struck metal: partials off the harmonic series, the high ones fading first.
    void Metal(float at, float base, float decay, float gain);
    // A bubble: a sine whose pitch shoots up as it pops.
    void Bloop(float at, float from, float to, float length, float gain);
    // Air moving past: noise through a band that slides from `from` to `to`.
    void Whoosh(float at, float from, float to, float length, float gain);

    // The last step of every design: no offset or rumble below hearing, the loudest sample at `peak`.
    void Finish(float peak, bool loop);

    static Engine::SynthEnvelope Hit(float decay, float attack = 0.002f) {
        return Engine::SynthEnvelope::Percussive(attack, decay);
    }
    // A rise to `level` that holds until let go, then fades over `release`.
    static Engine::SynthEnvelope Swell(float attack, float level, float release) {
        return {attack, 0.05f, level, release};
    }

private:
    Engine::SynthBuffer& buffer_;
    Engine::SynthNoise& noise_;
};

}  // namespace Vorlund::Brackwater
