/*
 * Synthesizes the sound effects from oscillators, filtered noise and envelopes. Make finds the
 * design of a SOUND_TYPE, gives its function a SoundStudio over a buffer of the design's length
 * and a seeded noise source, and levels the result once the voices are layered. Times are seconds
 * from the start of the effect. A voice ends at its start plus its held time plus its release, so
 * check the length in DESIGNS when making one longer.
 */
#include "game/audio/SoundEffects.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "engine/audio/SynthFilter.h"
#include "engine/audio/SynthOscillator.h"
#include "game/audio/SoundStudio.h"

namespace Vorlund::Brackwater {

namespace {

using Engine::SynthBuffer;
using Engine::SynthEnvelope;
using Engine::SynthFilter;
using Engine::SynthNoise;
using Engine::SynthOscillator;
using Engine::SynthVoice;
using Mode = Engine::SynthFilterMode;
using Wave = Engine::SynthWave;

constexpr float PEAK = 0.8f;

// A struck sound: a quick attack, then a decay. Designs that want a sharper snap than the 2 ms
// default pass less, such as the 0.5 ms of ButtonClick.
SynthEnvelope Hit(float decay, float attack = 0.002f) { return SoundStudio::Hit(decay, attack); }
SynthEnvelope Swell(float attack, float level, float release) { return SoundStudio::Swell(attack, level, release); }
float Note(int midi) { return SynthVoice::NoteHz(midi); }

// Pieces that several effects share.

void Footstep(SoundStudio& s, float at, float pitch, float decay, float gain) {
    // The thump falls an octave, 110 to 55 Hz in Walking, and the scuff of noise follows 10 ms
    // later, quieter and shorter: 0.054 s for a decay of 0.09.
    s.Thump(at, pitch, 0.5f * pitch, decay, gain);
    s.Add({.noise = true, .filter = Mode::BANDPASS, .cutoff = 1800, .cutoffTo = 900, .resonance = 0.8f,
           .envelope = Hit(0.6f * decay, 0.004f), .gain = 0.35f * gain},
          at + 0.01f, 0.6f * decay);
}

// size stretches the times, not the pitch or the loudness: at size 1 the bright noise lasts 0.55 s
// and the drops start 0.1 to 0.8 s in, while the 1.2 of BoatCrash lets a drop start as late as
// 0.96 s.
void Splash(SoundStudio& s, float at, float size) {
    s.Add({.noise = true, .cutoff = 7000, .cutoffTo = 600, .resonance = 0.9f, .envelope = Hit(0.55f * size, 0.006f)},
          at, 0.55f * size);
    s.Add({.noise = true, .filter = Mode::BANDPASS, .cutoff = 400, .resonance = 1, .envelope = Hit(0.2f * size),
           .gain = 0.8f},
          at, 0.2f * size);
    for (int drop = 0; drop < 8; ++drop) {
        // Random values that would share a call are drawn into locals first: C++ leaves the order
        // in which arguments are evaluated open, so compilers could otherwise hand the same
        // numbers to different parameters. Changing the order of the draws changes the sound.
        const float when = at + s.Random(0.1f, 0.8f) * size;
        const float pitch = s.Random(700, 1600);
        const float length = s.Random(0.03f, 0.06f);
        s.Bloop(when, pitch, 1.8f * pitch, length, s.Random(0.2f, 0.45f));
    }
}

void Bubbles(SoundStudio& s, int count, float from, float until, float lowPitch, float highPitch, float gain) {
    for (int i = 0; i < count; ++i) {
        // from and until bound the start of a bubble, not its end, which can come 0.09 s later.
        // The pitch then rises to two or three times its first value.
        const float when = s.Random(from, until);
        const float pitch = s.Random(lowPitch, highPitch);
        const float length = s.Random(0.04f, 0.09f);
        s.Bloop(when, pitch, s.Random(2.0f, 3.0f) * pitch, length, gain);
    }
}

// Metal dragged on stone: a rough band of noise, stuttering as it catches.
void Scrape(SoundStudio& s, float at, float length) {
    s.Add({.noise = true, .filter = Mode::BANDPASS, .cutoff = 1500, .resonance = 2.5f, .envelope = Swell(0.05f, 0.7f, 0.1f),
           .gain = 0.6f},
          at, length);
    // A new grain starts every 0.05 s but is held for 0.07 s, so neighbours overlap, and its own
    // random band makes the drag uneven.
    for (float t = at; t < at + length; t += 0.05f) {
        const float band = s.Random(1300, 1900);
        s.Add({.noise = true, .filter = Mode::BANDPASS, .cutoff = band, .resonance = 3, .envelope = Hit(0.06f, 0.01f),
               .gain = 0.6f},
              t, 0.07f);
    }
}

// Square-wave notes one after another: (note, seconds); note 0 is a rest.
void Tune(SoundStudio& s, float at, std::initializer_list<std::pair<int, float>> notes, Wave wave, float gain) {
    // at is a copy, so two tunes can start together, as in GameOver. It moves on by the full
    // length, also for a rest, while a note is held for nine tenths of it: 0.117 s of 0.13.
    for (auto [note, length] : notes) {
        if (note > 0)
            s.Add({.wave = wave, .from = Note(note), .envelope = {0.004f, 0.08f, 0.7f, 0.04f}, .gain = gain}, at,
                  0.9f * length);
        at += length;
    }
}

// Each design fills the buffer of its table entry.

void Typing(SoundStudio& s) {
    float at = 0.02f;
    for (int key = 0; key < 11; ++key) {
        // The seventh of the eleven keys is the space bar: a softer tick over a lower, longer body
        // at a fixed 180 Hz, for which no random number is drawn.
        const bool space = key == 6;
        s.Tick(at, s.Random(1700, 2600), space ? 0.5f : 0.8f);
        const float body = space ? 180.0f : s.Random(280, 360);
        s.Add({.from = body, .envelope = Hit(space ? 0.05f : 0.025f), .gain = space ? 0.9f : 0.5f}, at, 0.02f);
        at += s.Random(0.07f, 0.16f);
    }
}

// Three layers start together: a chirp falling an octave, a duller knock that outlasts it by 5 ms,
// and 4 ms of high noise for the snap.
void ButtonClick(SoundStudio& s) {
    s.Add({.from = 1800, .to = 900, .envelope = Hit(0.025f, 0.0005f), .gain = 0.8f}, 0, 0.025f);
    s.Add({.wave = Wave::TRIANGLE, .from = 420, .envelope = Hit(0.03f), .gain = 0.4f}, 0, 0.03f);
    s.Add({.noise = true, .filter = Mode::HIGHPASS, .cutoff = 4000, .envelope = Hit(0.004f, 0.0003f), .gain = 0.6f}, 0,
          0.004f);
}

void SlotSpinning(SoundStudio& s) {
    int tooth = 0;
    // Teeth pass 18 times a second, 35 of them before 1.95 s, alternating 1300 and 1500 Hz. The
    // hum below has a vibrato rate of 18 too, so that it shakes in step; change the two together.
    for (float t = 0.01f; t < 1.95f; t += 1.0f / 18) s.Tick(t, tooth++ % 2 ? 1500.0f : 1300.0f, 0.5f);
    s.Add({.wave = Wave::TRIANGLE, .from = 110, .vibratoRate = 18, .vibratoDepth = 0.05f, .envelope = Swell(0.1f, 0.6f, 0.1f),
           .gain = 0.35f},
          0, 1.85f);
    s.Add({.noise = true, .filter = Mode::BANDPASS, .cutoff = 900, .resonance = 2, .envelope = Swell(0.1f, 0.5f, 0.1f),
           .gain = 0.3f},
          0, 1.85f);
}

void SlotStop(SoundStudio& s) {
    s.Thump(0, 200, 70, 0.25f, 1);
    s.Tick(0, 1100, 0.7f);
    s.Metal(0, 700, 0.12f, 0.25f);
}

void SlotReward(SoundStudio& s) {
    const int rising[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i)
        s.Add({.wave = Wave::SQUARE, .from = Note(rising[i]), .envelope = {0.003f, 0.2f, 0.3f, 0.1f}, .gain = 0.35f},
              0.09f * static_cast<float>(i), 0.09f);
    // The chord starts on the G that the run of G major notes ended on. From 0.4 s it is held 0.4
    // s and released in 0.45, ending at 1.25 of the 1.3 s.
    for (int note : {91, 95, 98})
        s.Add({.wave = Wave::PULSE, .from = Note(note), .vibratoRate = 6, .vibratoDepth = 0.01f,
               .envelope = {0.01f, 0.2f, 0.5f, 0.45f}, .gain = 0.25f},
              0.4f, 0.4f);
}

void SlotOpenChest(SoundStudio& s) {
    s.Add({.wave = Wave::SAW, .from = 170, .to = 260, .vibratoRate = 23, .vibratoDepth = 0.12f, .filter = Mode::BANDPASS,
           .cutoff = 900, .resonance = 1.5f, .envelope = Swell(0.05f, 0.8f, 0.08f), .gain = 0.8f},
          0, 0.45f);
    s.Thump(0.5f, 160, 80, 0.15f, 0.6f);
    const int sparkle[] = {84, 88, 91, 96, 100};
    for (int i = 0; i < 5; ++i)
        s.Add({.wave = Wave::TRIANGLE, .from = Note(sparkle[i]), .envelope = Hit(0.3f), .gain = 0.35f},
              0.55f + 0.06f * static_cast<float>(i), 0.3f);
    for (int i = 0; i < 10; ++i) {
        const float when = s.Random(0.6f, 1.2f);
        s.Add({.from = s.Random(2500, 4500), .envelope = Hit(0.1f), .gain = 0.2f}, when, 0.1f);
    }
}

void SlotSpinReward(SoundStudio& s) {
    for (float at : {0.0f, 0.35f}) {
        s.Add({.wave = Wave::SQUARE, .from = Note(83), .envelope = {0.002f, 0.05f, 0.6f, 0.01f}, .gain = 0.35f}, at, 0.07f);
        s.Add({.wave = Wave::SQUARE, .from = Note(88), .envelope = Hit(0.35f), .gain = 0.35f}, at + 0.07f, 0.35f);
    }
}

void SinkPop(SoundStudio& s) {
    s.Bloop(0, 260, 950, 0.09f, 1);
    // The tick falls at 0.08 s, just as the 0.09 s bubble ends, so the bubble seems to burst.
    s.Tick(0.08f, 1800, 0.3f);
}

void SinkOver(SoundStudio& s) {
    s.Add({.noise = true, .cutoff = 450, .cutoffTo = 250, .resonance = 2, .envelope = Swell(0.2f, 0.7f, 0.4f)}, 0, 1.3f);
    Bubbles(s, 16, 0.05f, 1.5f, 150, 450, 0.6f);
    s.Bloop(1.45f, 120, 500, 0.25f, 0.8f);
}

void Walking(SoundStudio& s) {
    // Every second step is softer, so that the two feet differ.
    for (int i = 0; i < 4; ++i) Footstep(s, 0.1f + 0.48f * static_cast<float>(i), 110, 0.09f, i % 2 ? 0.8f : 1.0f);
}

void Running(SoundStudio& s) {
    for (int i = 0; i < 8; ++i) Footstep(s, 0.05f + 0.18f * static_cast<float>(i), 140, 0.07f, i % 2 ? 0.75f : 1.0f);
}

void Parkour(SoundStudio& s) {
    s.Whoosh(0, 400, 2600, 0.35f, 0.9f);
    Footstep(s, 0.42f, 120, 0.14f, 1);
    Footstep(s, 0.62f, 100, 0.1f, 0.6f);
    s.Whoosh(0.6f, 800, 1500, 0.25f, 0.4f);
}

void Hammer(SoundStudio& s) {
    for (float at : {0.0f, 0.5f, 1.0f}) {
        s.Metal(at, 520, 0.35f, 0.8f);
        s.Thump(at, 160, 80, 0.08f, 0.7f);
    }
}

void Crawl(SoundStudio& s) {
    for (int i = 0; i < 4; ++i) {
        const float at = 0.05f + 0.48f * static_cast<float>(i);
        // The envelope rises for 0.12 s and falls to a level of 0 in 0.25 s, exactly the 0.37 s
        // held, so a drag ends in silence without a release.
        s.Add({.noise = true, .filter = Mode::BANDPASS, .cutoff = 700, .cutoffTo = 450, .resonance = 1.2f,
               .envelope = {0.12f, 0.25f, 0, 0}, .gain = 0.8f},
              at, 0.37f);
        s.Thump(at + 0.3f, 90, 60, 0.06f, 0.4f);
    }
}

void Pipe(SoundStudio& s) {
    for (float at : {0.0f, 0.3f, 0.6f})
        s.Add({.wave = Wave::SQUARE, .from = 620, .to = 160, .envelope = {0.004f, 0.05f, 0.8f, 0.04f}, .gain = 0.4f}, at,
              0.24f);
}

void FireBreath(SoundStudio& s) {
    s.Add({.noise = true, .cutoff = 3500, .cutoffTo = 500, .resonance = 1, .envelope = {0.03f, 0.1f, 0.7f, 0.3f}}, 0, 0.6f);
    s.Add({.wave = Wave::TRIANGLE, .from = 90, .to = 55, .vibratoRate = 13, .vibratoDepth = 0.15f,
           .envelope = {0.03f, 0.1f, 0.6f, 0.3f}, .gain = 0.6f},
          0, 0.6f);
    for (int i = 0; i < 6; ++i) {
        const float when = s.Random(0.05f, 0.8f);
        s.Tick(when, s.Random(2000, 3500), 0.3f);
    }
}

void Jump(SoundStudio& s) {
    s.Add({.wave = Wave::PULSE, .from = 250, .to = 900, .envelope = {0.004f, 0.05f, 0.8f, 0.08f}, .gain = 0.5f}, 0, 0.24f);
}

void Die(SoundStudio& s) {
    // The run 76, 75, 74 ends at 0.39 s and the fall takes up the next semitone, 73, at 0.42 s,
    // sliding two octaves down to 49. The thump waits until that has faded at 1.32 s.
    Tune(s, 0, {{76, 0.13f}, {75, 0.13f}, {74, 0.13f}}, Wave::SQUARE, 0.4f);
    s.Add({.wave = Wave::SQUARE, .from = Note(73), .to = Note(49), .vibratoRate = 8, .vibratoDepth = 0.04f,
           .envelope = {0.004f, 0.05f, 0.8f, 0.1f}, .gain = 0.4f},
          0.42f, 0.8f);
    s.Thump(1.35f, 120, 50, 0.2f, 0.8f);
}

void GameOver(SoundStudio& s) {
    // Melody and bass each add up to 3.05 s and have to stay in step: the bass plays 48 under the
    // first three notes, 46 under the next two and 43 under the last, changing at 1.05 and 2.05 s.
    Tune(s, 0, {{67, 0.35f}, {63, 0.35f}, {60, 0.35f}, {62, 0.5f}, {58, 0.5f}, {55, 1.0f}}, Wave::PULSE, 0.35f);
    Tune(s, 0, {{48, 1.05f}, {46, 1.0f}, {43, 1.0f}}, Wave::TRIANGLE, 0.5f);
}

void BubbleBullet(SoundStudio& s) {
    s.Add({.noise = true, .filter = Mode::BANDPASS, .cutoff = 1500, .resonance = 1.5f, .envelope = Hit(0.15f), .gain = 0.5f},
          0, 0.15f);
    for (int i = 0; i < 6; ++i) {
        const float pitch = 300 + 60 * static_cast<float>(i);
        s.Bloop(0.05f + 0.08f * static_cast<float>(i), pitch, 4 * pitch, 0.06f, 0.7f);
    }
}

void TearGas(SoundStudio& s) {
    s.Thump(0, 320, 110, 0.08f, 1);
    s.Tick(0, 1500, 0.6f);
    // The hiss creeps in from 0.05 s with a slow attack, so it does not hide the shot; its rising
    // cutoff thins it as it goes on.
    s.Add({.noise = true, .filter = Mode::HIGHPASS, .cutoff = 2500, .cutoffTo = 3500, .envelope = {0.12f, 0.2f, 0.6f, 0.5f},
           .gain = 0.7f},
          0.05f, 1.8f);
}

void MachineGun(SoundStudio& s) {
    for (int shot = 0; shot < 12; ++shot) {
        const float at = 0.085f * static_cast<float>(shot);
        // The last shot, at 0.935 s, keeps its low tail for 0.4 s, up to 1.335 of the 1.4 s. The
        // 11 goes with the loop's count of 12.
        const bool last = shot == 11;
        s.Add({.noise = true, .cutoff = 6000, .cutoffTo = 900, .envelope = Hit(0.05f, 0.0005f)}, at, 0.05f);
        s.Thump(at, 170, 60, 0.07f, 0.9f);
        s.Add({.noise = true, .cutoff = 500, .envelope = Hit(last ? 0.4f : 0.2f), .gain = 0.3f}, at, last ? 0.4f : 0.2f);
        s.Tick(at + 0.04f, 3200, 0.15f);
    }
}

void BalloonDeflate(SoundStudio& s) {
    s.Add({.wave = Wave::SAW, .from = 330, .to = 130, .vibratoRate = 24, .vibratoDepth = 0.09f, .filter = Mode::BANDPASS,
           .cutoff = 1200, .cutoffTo = 700, .resonance = 1, .envelope = {0.02f, 0.05f, 0.85f, 0.12f}, .gain = 0.8f},
          0, 1.4f);
    s.Add({.noise = true, .filter = Mode::BANDPASS, .cutoff = 1800, .resonance = 1.5f, .envelope = Swell(0.02f, 0.6f, 0.12f),
           .gain = 0.4f},
          0, 1.4f);
}

void GasRelease(SoundStudio& s) {
    s.Add({.noise = true, .filter = Mode::BANDPASS, .cutoff = 4500, .cutoffTo = 3500, .envelope = {0.05f, 0.3f, 0.6f, 0.35f}},
          0, 1.6f);
    s.Thump(0, 90, 50, 0.12f, 0.4f);
}

// Water thrown about in a drum: muffled noise rising and falling with each turn.
void Washing(SoundStudio& s) {
    SynthBuffer& b = s.Buffer();
    SynthNoise& noise = s.Noise();
    // Filter and noise carry state from sample to sample, so the filter is built outside the
    // lambda and both advance once per call; noise is a reference, so the studio's own source
    // moves on.
    SynthFilter water(Mode::LOWPASS, b.SampleRate(), 700, 1.5f);
    const SynthEnvelope overall = Swell(0.3f, 1, 0.4f);
    b.Mix(0, 2.5f, [&](float t) {
        // The factor swings between 0.35 and 1, so the water does not fall silent between turns.
        // The tone below repeats the 1.6 as its vibrato rate; change both together.
        const float slosh = 0.35f + 0.65f * (0.5f + 0.5f * SynthOscillator::Sine(1.6f * t + 0.75f));
        // Held for 2.1 s and released in 0.4, the envelope reaches zero just as the 2.5 s mix
        // ends.
        return overall.At(t, 2.1f) * slosh * water.Process(noise.Next());
    });
    s.Add({.wave = Wave::TRIANGLE, .from = 70, .vibratoRate = 1.6f, .vibratoDepth = 0.3f, .envelope = Swell(0.3f, 1, 0.4f),
           .gain = 0.3f},
          0, 2.1f);
    Bubbles(s, 10, 0.1f, 2.2f, 200, 500, 0.25f);
}

void RatSqueal(SoundStudio& s) {
    const std::pair<float, float> squeaks[] = {{0.05f, 0.14f}, {0.35f, 0.18f}, {0.62f, 0.12f}};
    for (auto [at, length] : squeaks) {
        const float pitch = s.Random(2600, 3000);
        const SynthEnvelope shape{0.01f, 0.05f, 0.7f, 0.05f};
        s.Add({.from = pitch, .to = 3700, .vibratoRate = 32, .vibratoDepth = 0.05f, .envelope = shape, .gain = 0.7f}, at,
              length);
        // Twice the first voice's pitch at both ends, 7400 against 3700 Hz, with the same vibrato
        // and envelope, so it stays an octave above and is heard as the edge of one squeak.
        s.Add({.from = 2 * pitch, .to = 7400, .vibratoRate = 32, .vibratoDepth = 0.05f, .envelope = shape, .gain = 0.15f}, at,
              length);
    }
}

void Blowing(SoundStudio& s) {
    s.Add({.noise = true, .filter = Mode::BANDPASS, .cutoff = 700, .cutoffTo = 1400, .resonance = 0.9f,
           .envelope = {0.3f, 0.1f, 0.75f, 0.35f}},
          0, 1.2f);
    s.Add({.noise = true, .cutoff = 250, .envelope = Swell(0.3f, 0.8f, 0.35f), .gain = 0.6f}, 0, 1.2f);
}

void BodyHitting(SoundStudio& s) {
    s.Thump(0, 150, 50, 0.2f, 1);
    s.Add({.noise = true, .cutoff = 2800, .cutoffTo = 500, .envelope = Hit(0.05f, 0.0007f), .gain = 0.7f}, 0, 0.05f);
}

void ElevatorDoor(SoundStudio& s) {
    // Ding-dong: bell partials on the harmonic series, so it reads as a chime, not as metal.
    const std::pair<float, int> chimes[] = {{0.0f, 88}, {0.25f, 84}};
    for (auto [at, note] : chimes) {
        const float pitch = Note(note);
        // The higher a partial, the softer it is and the sooner it dies: 1, 0.6 and 0.3 s, as in a
        // struck bell. The second note comes in while the first still rings.
        s.Add({.from = pitch, .envelope = Hit(1.0f, 0.002f), .gain = 0.5f}, at, 1.0f);
        s.Add({.from = 2 * pitch, .envelope = Hit(0.6f, 0.002f), .gain = 0.2f}, at, 0.6f);
        s.Add({.from = 3.01f * pitch, .envelope = Hit(0.3f, 0.002f), .gain = 0.1f}, at, 0.3f);
    }
    s.Add({.noise = true, .cutoff = 500, .resonance = 1, .envelope = {0.15f, 0.1f, 0.6f, 0.2f}, .gain = 0.8f}, 0.8f, 1.0f);
    s.Add({.wave = Wave::TRIANGLE, .from = 95, .envelope = {0.15f, 0.1f, 0.6f, 0.2f}, .gain = 0.4f}, 0.8f, 1.0f);
    s.Thump(1.85f, 110, 60, 0.12f, 0.7f);
}

// Babble: a buzzing voice through a band that moves like a mouth, syllable after syllable.
void Talking(SoundStudio& s) {
    float at = 0.03f;
    // A syllable and its pause take 0.1 to 0.29 s, so how many there are depends on the draws; the
    // limit only keeps new ones from starting at 1.8 s or later.
    while (at < 1.8f) {
        const float length = s.Random(0.08f, 0.2f);
        const float pitch = s.Random(130, 200);
        const float bend = s.Random(0.85f, 1.15f);
        const float formant = s.Random(500, 1300);
        const float move = s.Random(0.7f, 1.3f);
        s.Add({.wave = Wave::SAW, .from = pitch, .to = pitch * bend, .filter = Mode::BANDPASS, .cutoff = formant,
               .cutoffTo = formant * move, .resonance = 3, .envelope = {0.02f, 0.05f, 0.8f, 0.04f}},
              at, length);
        at += length + s.Random(0.02f, 0.09f);
    }
}

void Invisible(SoundStudio& s) {
    s.Add({.from = 400, .to = 1700, .vibratoRate = 7, .vibratoDepth = 0.03f, .envelope = {0.2f, 0.1f, 0.7f, 0.25f},
           .gain = 0.6f},
          0, 1.0f);
    s.Add({.wave = Wave::TRIANGLE, .from = 800, .to = 3400, .vibratoRate = 7, .vibratoDepth = 0.03f,
           .envelope = {0.2f, 0.1f, 0.7f, 0.25f}, .gain = 0.2f},
          0, 1.0f);
    for (int i = 0; i < 14; ++i) {
        const float when = s.Random(0, 1.1f);
        s.Add({.from = s.Random(2200, 5000), .envelope = Hit(0.1f), .gain = 0.25f}, when, 0.1f);
    }
}

void Whistling(SoundStudio& s) {
    float at = 0.05f;
    const std::pair<int, float> tune[] = {{79, 0.25f}, {83, 0.25f}, {86, 0.45f}, {84, 0.2f}, {83, 0.2f}, {79, 0.6f}};
    for (auto [note, length] : tune) {
        s.Add({.from = Note(note), .vibratoRate = 5.5f, .vibratoDepth = 0.012f, .envelope = {0.03f, 0.05f, 0.85f, 0.05f},
               .gain = 0.7f},
              at, 0.92f * length);
        at += length;
    }
    // The breath comes after the loop because at then marks the end of the tune, 0.05 + 1.95 = 2.0
    // s, so its length follows when the notes are changed.
    s.Add({.noise = true, .filter = Mode::BANDPASS, .cutoff = 2500, .resonance = 2, .envelope = Swell(0.05f, 1, 0.1f),
           .gain = 0.06f},
          0.05f, at - 0.05f);
}

// A spring let go: the pitch wobbles around its rest and the wobble dies away.
void Boing(SoundStudio& s) {
    constexpr float LENGTH = 0.85f;
    // The oscillators keep their phase between calls, so the pitch can change at each sample
    // without a click.
    SynthOscillator spring(Wave::TRIANGLE, s.Buffer().SampleRate());
    SynthOscillator body(Wave::SINE, s.Buffer().SampleRate());
    s.Buffer().Mix(0, LENGTH, [&](float t) {
        const float left = 1 - t / LENGTH;
        // The wobble shrinks with the square of the time left: at the start the pitch can swing
        // 76.5 Hz either side of 170, at half time only 19 Hz.
        const float pitch = 170 * (1 + 0.45f * left * left * SynthOscillator::Sine(10 * t));
        // A 5 ms rise, then the same square as a fade: a quarter of the level at half time and
        // zero at LENGTH, so no release is needed.
        const float level = std::min(t / 0.005f, 1.0f) * left * left;
        return level * (spring.Next(pitch) + 0.3f * body.Next(2 * pitch));
    });
}

// Lays down bladeRate chops a second, each a burst of noise over a low thud. muffle sets how
// bright they sound: 1000 from outside, 380 from the cabin.
void Rotor(SoundStudio& s, float bladeRate, float muffle, float chopDecay) {
    // No chop starts in the last 0.3 s. In the 3 s helicopter designs that gives the 2.7 s for
    // which their other voices are held before a 0.3 s release, so a new length in DESIGNS means
    // changing those numbers as well.
    const float length = s.Buffer().Seconds() - 0.3f;
    for (float at = 0.01f; at < length; at += 1 / bladeRate) {
        // The chops grow from about 0.4 of their gain to full at 0.36 s, where 0.4 + 0.36 / 0.6
        // reaches 1.
        const float swell = std::min(1.0f, 0.4f + at / 0.6f);
        s.Add({.noise = true, .cutoff = muffle, .cutoffTo = 0.3f * muffle, .envelope = Hit(chopDecay, 0.004f),
               .gain = 0.8f * swell},
              at, chopDecay);
        s.Add({.from = 70, .to = 45, .envelope = Hit(chopDecay + 0.01f), .gain = 0.6f * swell}, at, chopDecay + 0.01f);
    }
}

void HelicopterFly(SoundStudio& s) {
    Rotor(s, 11, 1000, 0.06f);
    s.Add({.from = 1900, .vibratoRate = 0.7f, .vibratoDepth = 0.01f, .envelope = Swell(0.3f, 1, 0.3f), .gain = 0.06f}, 0,
          2.7f);
    s.Add({.wave = Wave::SAW, .from = 55, .cutoff = 300, .envelope = Swell(0.3f, 1, 0.3f), .gain = 0.3f}, 0, 2.7f);
}

void HelicopterInside(SoundStudio& s) {
    Rotor(s, 12, 380, 0.08f);
    s.Add({.noise = true, .cutoff = 180, .envelope = Swell(0.3f, 1, 0.3f), .gain = 0.8f}, 0, 2.7f);
    s.Add({.wave = Wave::SQUARE, .from = 110, .cutoff = 250, .envelope = Swell(0.3f, 1, 0.3f), .gain = 0.25f}, 0, 2.7f);
    s.Add({.from = 1200, .vibratoRate = 0.5f, .vibratoDepth = 0.01f, .envelope = Swell(0.3f, 1, 0.3f), .gain = 0.05f}, 0,
          2.7f);
}

void BrokenString(SoundStudio& s) {
    s.Tick(0, 2500, 0.8f);
    s.Add({.wave = Wave::SAW, .from = 200, .to = 150, .vibratoRate = 6, .vibratoDepth = 0.01f, .cutoff = 3500,
           .cutoffTo = 300, .resonance = 2, .envelope = Hit(0.9f, 0.001f), .gain = 0.9f},
          0, 0.9f);
    s.Add({.from = 203, .to = 140, .envelope = Hit(0.6f, 0.001f), .gain = 0.3f}, 0, 0.6f);
    s.Thump(0.15f, 130, 90, 0.06f, 0.3f);
}

void ManholeOpen(SoundStudio& s) {
    Scrape(s, 0, 0.65f);
    // The lid drops at 0.75 s, when the scrape's bed, held 0.65 s and released in 0.1, has just
    // faded.
    s.Metal(0.75f, 310, 0.5f, 0.9f);
    s.Thump(0.75f, 120, 60, 0.15f, 0.8f);
}

void ManholeRemove(SoundStudio& s) {
    s.Metal(0, 220, 0.3f, 0.7f);
    s.Thump(0, 100, 55, 0.12f, 0.7f);
    Scrape(s, 0.2f, 1.0f);
    s.Metal(1.25f, 260, 0.45f, 1);
    s.Thump(1.25f, 110, 55, 0.15f, 0.8f);
}

void Diving(SoundStudio& s) {
    s.Whoosh(0, 600, 2200, 0.3f, 0.7f);
    Splash(s, 0.32f, 1);
    Bubbles(s, 10, 0.6f, 1.4f, 180, 400, 0.4f);
}

void SplashOnly(SoundStudio& s) { Splash(s, 0, 1); }

void FishingReel(SoundStudio& s) {
    // Clicks at 26 a second match the vibrato rate of the tone below. Their gain climbs from 0.4
    // to 0.7 over the first half second, as the reel gets up to speed.
    for (float at = 0.01f; at < 1.4f; at += 1.0f / 26) {
        const float pitch = s.Random(2200, 2400);
        s.Tick(at, pitch, 0.4f + 0.3f * std::min(at / 0.5f, 1.0f));
    }
    s.Add({.wave = Wave::TRIANGLE, .from = 330, .vibratoRate = 26, .vibratoDepth = 0.04f, .envelope = Swell(0.1f, 1, 0.1f),
           .gain = 0.15f},
          0, 1.35f);
}

void FishingNet(SoundStudio& s) {
    s.Whoosh(0, 500, 1800, 0.35f, 0.8f);
    s.Add({.noise = true, .cutoff = 3000, .cutoffTo = 500, .envelope = Hit(0.25f), .gain = 0.6f}, 0.4f, 0.25f);
    Bubbles(s, 6, 0.55f, 1.1f, 700, 1400, 0.3f);
}

void BoatCrash(SoundStudio& s) {
    s.Thump(0, 90, 40, 0.4f, 1);
    s.Add({.noise = true, .cutoff = 3000, .cutoffTo = 300, .envelope = Hit(0.5f)}, 0, 0.5f);
    for (int crack = 0; crack < 7; ++crack) {
        const float when = s.Random(0, 0.35f);
        const float band = s.Random(1200, 2600);
        s.Add({.noise = true, .filter = Mode::BANDPASS, .cutoff = band, .resonance = 3, .envelope = Hit(0.03f, 0.0005f),
               .gain = 0.9f},
              when, 0.03f);
    }
    Splash(s, 0.2f, 1.2f);
}

void WoodBurning(SoundStudio& s) {
    s.Add({.noise = true, .cutoff = 350, .resonance = 0.8f, .envelope = Swell(0.3f, 0.8f, 0.4f), .gain = 0.7f}, 0, 2.6f);
    s.Add({.noise = true, .filter = Mode::HIGHPASS, .cutoff = 5000, .envelope = Swell(0.3f, 0.8f, 0.4f), .gain = 0.05f}, 0,
          2.6f);
    for (int i = 0; i < 70; ++i) {
        const float when = s.Random(0.05f, 2.9f);
        // One in ten, seven of the 70, is a deeper pop in a fixed band. It skips the rest of the
        // pass, so it uses one random draw where a crackle uses four.
        if (i % 10 == 0) {
            s.Add({.noise = true, .filter = Mode::BANDPASS, .cutoff = 700, .resonance = 1.5f, .envelope = Hit(0.03f, 0.0005f),
                   .gain = 0.8f},
                  when, 0.03f);
            continue;
        }
        const float band = s.Random(1500, 4500);
        const float decay = s.Random(0.002f, 0.012f);
        s.Add({.noise = true, .filter = Mode::BANDPASS, .cutoff = band, .resonance = 2, .envelope = Hit(decay, 0.0003f),
               .gain = s.Random(0.2f, 1.0f)},
              when, decay);
    }
}

// A hummed chord of a few voices, each a little out of tune with its twin.
void Praying(SoundStudio& s) {
    int voice = 0;
    // An A major chord, A2 A3 C#4 E4, with two voices to a note 0.8% apart: for A3 that is 219.1
    // and 220.9 Hz, which beat slowly.
    for (int note : {45, 57, 61, 64}) {
        for (float detune : {0.996f, 1.004f}) {
            // voice counts on through both loops, so the eight vibrato rates run from 5 to 7.1 and
            // the voices do not waver together.
            s.Add({.wave = Wave::SAW, .from = Note(note) * detune, .vibratoRate = 5 + 0.3f * static_cast<float>(voice++),
                   .vibratoDepth = 0.006f, .cutoff = 1000, .resonance = 0.8f, .envelope = {0.6f, 0.2f, 0.85f, 0.7f},
                   .gain = 0.25f},
                  0.05f, 2.2f);
        }
    }
}

void Clock(SoundStudio& s) {
    for (int i = 0; i < 4; ++i) {
        // Four beats 0.5 s apart in a 2 s buffer: played back to back, the ticking carries on
        // evenly.
        const float at = 0.05f + 0.5f * static_cast<float>(i);
        const float pitch = i % 2 ? 1700.0f : 2400.0f;  // tick, tock
        s.Tick(at, pitch, 0.8f);
        s.Add({.from = 0.5f * pitch, .envelope = Hit(0.04f, 0.0005f), .gain = 0.5f}, at, 0.04f);
        s.Metal(at, 0.75f * pitch, 0.05f, 0.2f);
    }
}

// A crowd: many voices calling out at their own pitch and time over a bed of applause.
void Cheering(SoundStudio& s) {
    for (int voice = 0; voice < 14; ++voice) {
        // Scattered starts, lengths and vibrato rates keep the fourteen voices from merging into a
        // chord; the pitch slides up by 10 to 35% during a call.
        const float at = s.Random(0, 0.35f);
        const float held = s.Random(1.2f, 1.9f);
        const float pitch = s.Random(210, 430);
        const float rise = s.Random(1.1f, 1.35f);
        const float vibrato = s.Random(4.5f, 7);
        const float formant = s.Random(650, 1100);
        s.Add({.wave = Wave::SAW, .from = pitch, .to = pitch * rise, .vibratoRate = vibrato, .vibratoDepth = 0.03f,
               .filter = Mode::BANDPASS, .cutoff = formant, .resonance = 2, .envelope = {0.15f, 0.2f, 0.7f, 0.4f},
               .gain = s.Random(0.3f, 0.6f)},
              at, held);
    }
    // Bursts of 18 ms, about 48 a second on average, blur into applause, and the noise bed below
    // fills what is left between them.
    for (int clap = 0; clap < 110; ++clap) {
        const float when = s.Random(0, 2.3f);
        const float band = s.Random(1000, 2200);
        s.Add({.noise = true, .filter = Mode::BANDPASS, .cutoff = band, .resonance = 1.1f, .envelope = Hit(0.018f, 0.0008f),
               .gain = s.Random(0.3f, 0.8f)},
              when, 0.018f);
    }
    s.Add({.noise = true, .filter = Mode::BANDPASS, .cutoff = 900, .resonance = 0.6f, .envelope = {0.25f, 0.2f, 0.7f, 0.5f},
           .gain = 0.35f},
          0, 1.9f);
}

void Sword(SoundStudio& s) {
    s.Whoosh(0, 700, 3800, 0.2f, 0.8f);
    s.Add({.from = 2100, .vibratoRate = 9, .vibratoDepth = 0.004f, .envelope = Hit(0.45f, 0.003f), .gain = 0.35f}, 0.12f,
          0.45f);
    // This tone is 2.76 times the first. Not being a whole multiple, it makes the blade ring as
    // metal, where the near-whole partials of ElevatorDoor make a chime.
    s.Add({.from = 2100 * 2.76f, .envelope = Hit(0.25f, 0.003f), .gain = 0.15f}, 0.12f, 0.25f);
    s.Add({.noise = true, .filter = Mode::HIGHPASS, .cutoff = 5000, .envelope = Hit(0.15f), .gain = 0.3f}, 0.12f, 0.15f);
}

void Slap(SoundStudio& s) {
    // Both noise layers reach full level in 0.4 ms, which gives the crack; a slower attack would
    // soften it to a pat.
    s.Add({.noise = true, .filter = Mode::HIGHPASS, .cutoff = 1200, .envelope = Hit(0.05f, 0.0004f)}, 0, 0.05f);
    s.Add({.noise = true, .filter = Mode::BANDPASS, .cutoff = 2600, .resonance = 1.5f, .envelope = Hit(0.03f, 0.0004f),
           .gain = 0.7f},
          0, 0.03f);
    s.Thump(0, 220, 120, 0.05f, 0.4f);
}

void BoatRunning(SoundStudio& s) {
    s.Add({.wave = Wave::PULSE, .from = 46, .vibratoRate = 0.5f, .vibratoDepth = 0.02f, .duty = 0.3f, .cutoff = 420,
           .resonance = 1.4f, .envelope = Swell(0.3f, 0.9f, 0.3f), .gain = 0.8f},
          0, 2.7f);
    // Twelve soft thumps a second are the engine's strokes over its steady 46 Hz drone.
    for (float at = 0.05f; at < 2.7f; at += 1.0f / 12) s.Thump(at, 75, 55, 0.05f, 0.25f);
    s.Add({.noise = true, .filter = Mode::BANDPASS, .cutoff = 1100, .resonance = 0.6f, .envelope = Swell(0.3f, 0.8f, 0.3f),
           .gain = 0.35f},
          0, 2.7f);
    for (int i = 0; i < 6; ++i) {
        const float when = s.Random(0.2f, 2.6f);
        s.Add({.noise = true, .cutoff = 1500, .envelope = Hit(0.12f), .gain = 0.3f}, when, 0.12f);
    }
}

// One effect: its name, the length of its buffer in seconds and the function that fills it. An
// initializer list shorter than SOUND_TYPE_COUNT still compiles and leaves null functions at the
// end of the table, so a new SOUND_TYPE needs its entry added at the matching position.
struct Design {
    std::string_view name;
    float seconds;
    void (*make)(SoundStudio&);
};

// In value order: the index is the SOUND_TYPE.
constexpr std::array<Design, SOUND_TYPE_COUNT> DESIGNS{{
    {"TYPING", 1.5f, Typing},
    {"BUTTON_CLICK", 0.08f, ButtonClick},
    {"SLOT_SPINNING", 2.0f, SlotSpinning},
    {"SLOT_STOP", 0.4f, SlotStop},
    {"SLOT_REWARD", 1.3f, SlotReward},
    {"SLOT_OPEN_CHEST", 1.4f, SlotOpenChest},
    {"SLOT_SPIN_REWARD", 0.9f, SlotSpinReward},
    {"SINK_POP", 0.25f, SinkPop},
    {"SINK_OVER", 1.8f, SinkOver},
    {"WALKING", 2.0f, Walking},
    {"RUNNING", 1.5f, Running},
    {"PARKOUR", 1.0f, Parkour},
    {"HAMMER", 1.5f, Hammer},
    {"CRAWL", 2.0f, Crawl},
    {"MARIO_PIPE", 0.95f, Pipe},
    {"BROWSER_FIRE", 1.0f, FireBreath},
    {"MARIO_JUMP", 0.35f, Jump},
    {"MARIO_DIE", 1.7f, Die},
    {"MARIO_GAMEOVER", 3.2f, GameOver},
    {"BUBBLE_BULLET", 0.7f, BubbleBullet},
    {"TEAR_GAS", 2.6f, TearGas},
    {"MACHINE_GUN", 1.4f, MachineGun},
    {"BALLON_DEFLATE", 1.6f, BalloonDeflate},
    {"GAS_RELEASE", 2.0f, GasRelease},
    {"WASHING", 2.5f, Washing},
    {"RAT_SQUEAL", 1.0f, RatSqueal},
    {"BLOWING", 1.6f, Blowing},
    {"BODY_HITTING", 0.35f, BodyHitting},
    {"ELEVATOR_DOOR", 2.3f, ElevatorDoor},
    {"TALKING", 2.0f, Talking},
    {"INVISIBLE", 1.3f, Invisible},
    {"WHISTLING", 2.3f, Whistling},
    {"BOING", 0.9f, Boing},
    {"HELICOPTER_FLY", 3.0f, HelicopterFly},
    {"HELICOPTER_INSIDE", 3.0f, HelicopterInside},
    {"BROKEN_STRING", 1.1f, BrokenString},
    {"MANHOLE_OPEN", 1.3f, ManholeOpen},
    {"MANHOLE_REMOVE", 1.7f, ManholeRemove},
    {"DIVING", 1.6f, Diving},
    {"SPLASH", 1.1f, SplashOnly},
    {"FISHING_REEL", 1.5f, FishingReel},
    {"FISHING_NET", 1.2f, FishingNet},
    {"BOAT_CRASH", 1.7f, BoatCrash},
    {"WOOD_BURNING", 3.0f, WoodBurning},
    {"PRAYING", 3.0f, Praying},
    {"CLOCK", 2.0f, Clock},
    {"CHEERING", 2.6f, Cheering},
    {"SWORD", 0.7f, Sword},
    {"SLAP", 0.25f, Slap},
    {"BOAT_RUNNING", 3.0f, BoatRunning},
}};

const Design* Find(SOUND_TYPE type) {
    const auto index = static_cast<int32_t>(type);
    // The range is tested while the index is still signed, so a negative number gives null as well
    // and is not turned into a huge index.
    return index >= 0 && index < SOUND_TYPE_COUNT ? &DESIGNS[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

std::string_view SoundEffects::Name(SOUND_TYPE type) {
    const Design* design = Find(type);
    return design ? design->name : std::string_view{};
}

// An unknown type gets a buffer of 0 s. Otherwise the design adds its voices first and Finish
// levels them after, since the peak is known only once they are summed. The noise seed comes from
// the type's number, with 1 added so that type 0 does not seed with 0; moving a type within the
// enumeration therefore changes its random draws.
SynthBuffer SoundEffects::Make(SOUND_TYPE type, int sampleRate) {
    const Design* design = Find(type);
    SynthBuffer buffer(design ? design->seconds : 0, sampleRate);
    if (!design) return buffer;
    // Each effect has its own seed, so changing one design leaves the others as they were.
    SynthNoise noise(0x9e3779b1u * static_cast<std::uint32_t>(static_cast<int32_t>(type) + 1));
    SoundStudio studio(buffer, noise);
    design->make(studio);
    studio.Finish(PEAK, false);
    return buffer;
}

}  // namespace Vorlund::Brackwater
