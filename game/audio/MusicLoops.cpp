/*
 * Synthesises the background music from songs written as text, so a track is computed rather than
 * loaded. A Maker looks up the song of its type, and an Arranger turns the lead, bass, arpeggio
 * and drums into a list of deferred notes. Step plays some of these into the buffer and levels the
 * result in a later turn, which lets a caller spread the work out; Finish does whatever remains
 * and hands the buffer over. Step, Done and Finish share one mutex.
 */
#include "game/audio/MusicLoops.h"

#include <array>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "game/audio/SoundStudio.h"

namespace Vorlund::Brackwater {

namespace {

using Engine::SynthBuffer;
using Engine::SynthEnvelope;
using Engine::SynthNoise;
using Engine::SynthVoice;
using Mode = Engine::SynthFilterMode;
using Wave = Engine::SynthWave;

constexpr float PEAK = 0.7f;
// Eight bars of eight eighths make 64 steps, so each lead has 64 tokens and each chord line has 8
// names.
constexpr int BARS = 8;
constexpr int EIGHTHS_PER_BAR = 8;

// A song on a grid of eighth notes. Notes are written "C5", "F#4", "Bb3"; "-" holds the note
// before, "." rests. Chords, one a bar ("Am", "F", "C#m"), give the arpeggio and the bass,
// whose pattern names chord steps: 1 root, 3 third, 5 fifth, 8 octave. Drum bars have 16
// steps: K kick, S snare, H hat; the last bar plays the fill.
struct Song {
    std::string_view name;
    float bpm;
    const char* chords;
    const char* lead;
    const char* bass;
    const char* drums;
    const char* fill;
};

// Every melody rests on its last eighth, and nothing noisy rings across the end, so the
// seam is as quiet as any other moment.
constexpr std::array<Song, MusicLoops::TRACK_COUNT> SONGS{{
    {"BG_BACKDOOR", 100, "Am Am F E Am Am Dm E",
     "A4 . C5 . E5 . . D5  C5 . A4 . . . E4 .  F4 . A4 . C5 . . B4  G#4 . B4 . E5 . D5 . "
     "A4 . C5 . E5 . A5 .  G5 . E5 . C5 . . .  D5 . F5 . A5 . F5 .  E5 - G#4 - B4 - . .",
     "1 . 1 . 8 . 1 .", "K...H.H.S...H.H.", "K...H.H.S..SS.H."},
    {"BG_HAPPY", 140, "F C Dm Bb F C Bb C",
     "F5 A5 C6 A5 F5 A5 C6 -  E5 G5 C6 G5 E5 G5 C6 -  D5 F5 A5 F5 D5 F5 A5 -  D5 F5 Bb5 - A5 - G5 - "
     "A5 - C6 - F6 - E6 D6  C6 - G5 - E5 - G5 -  F5 - D5 - Bb5 - A5 G5  E5 - - - G5 - . .",
     "1 . 5 . 8 . 5 .", "K.H.S.H.K.H.S.HH", "K.H.S.H.K.S.SSH."},
    {"BG_UP", 128, "D A Bm G D A G A",
     "F#5 - A5 - D6 - A5 -  E5 - A5 - C#6 - A5 -  D5 - F#5 - B5 - A5 F#5  G5 - B5 - D6 - B5 - "
     "A5 - D6 - F#6 - E6 D6  C#6 - A5 - E5 - A5 -  B5 - G5 - D6 - B5 G5  A5 - - - E5 - . .",
     "1 . 1 . 5 . 8 .", "K.H.S.HKK.H.S.H.", "K.H.S.HKS.SSS.H."},
    {"BG_HOME", 112, "C G Am F C G F G",
     "E5 - G5 - C6 - G5 E5  D5 - B4 - G4 - A4 B4  C5 - E5 - A5 - G5 E5  F5 - A5 - C6 - A5 - "
     "G5 - E5 G5 C6 - B5 A5  G5 - D5 - B4 - D5 -  A5 - F5 A5 C6 - A5 F5  G5 - - - D5 - . .",
     "1 . 8 . 5 . 8 .", "K...H...S...H.H.", "K...H.H.S..SS.H."},
}};

// Splits on runs of whitespace, so the double spaces that set bars apart in the songs add no
// tokens.
std::vector<std::string> Tokens(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

// "C#5" -> 73. The letter, then sharps or flats, then the octave (C4 is 60); the octave may be
// left out for a chord root.
int Pitch(const std::string& name, int defaultOctave = 4) {
    // Semitones above C, indexed by letter from A; the first character must therefore be A to G.
    static constexpr int STEPS[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    std::size_t at = 0;
    int semitone = STEPS[std::toupper(static_cast<unsigned char>(name[at++])) - 'A'];
    for (; at < name.size() && (name[at] == '#' || name[at] == 'b'); ++at) semitone += name[at] == '#' ? 1 : -1;
    // One digit at most. "Bb3" gives 11 - 1 = 10 and 12 * 4 + 10 = 58; in "Am" the 'm' is no
    // digit, so the default octave applies.
    const int octave = at < name.size() && std::isdigit(static_cast<unsigned char>(name[at])) ? name[at] - '0' : defaultOctave;
    return 12 * (octave + 1) + semitone;
}

struct Chord {
    int root;  // in octave 3
    bool minor;
    // For Am, with root 57, the steps 1, 3, 5 and 8 give 57, 60, 64 and 69.
    int Step(char degree) const {
        switch (degree) {
            case '3': return root + (minor ? 3 : 4);
            case '5': return root + 7;
            case '8': return root + 12;
            default: return root;
        }
    }
};

// A trailing 'm' marks a minor chord: "Dm" becomes root 50, minor, and "Bb" becomes root 58,
// major.
std::vector<Chord> Chords(const char* text) {
    std::vector<Chord> chords;
    for (const std::string& name : Tokens(text)) chords.push_back({Pitch(name, 3), name.back() == 'm'});
    return chords;
}

// Notes on the eighth grid, holds joined to the note before them.
template <typename Play>
void PlayLine(const std::vector<std::string>& tokens, Play&& play) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // A hold was already counted into the length of the note before it, so its own turn plays
        // nothing. "E5 - - -" is one call with length 4.
        if (tokens[i] == "-" || tokens[i] == ".") continue;
        std::size_t length = 1;
        while (i + length < tokens.size() && tokens[i + length] == "-") ++length;
        play(tokens[i], static_cast<int>(i), static_cast<int>(length));
    }
}

// Writes a song down as notes to play, in the order that gives the tracks their samples.
class Arranger {
public:
    using Note = MusicLoops::Maker::Note;

    // An eighth is half of a 60 / bpm beat, hence 30 / bpm: 0.3 s at 100 bpm.
    Arranger(const Song& song, std::vector<Note>& notes)
        : song_(song), notes_(notes), eighth_(30.0f / song.bpm), chords_(Chords(song.chords)) {}

    void Lead() {
        PlayLine(Tokens(song_.lead), [this](const std::string& note, int step, int length) {
            // Holding for 0.9 of the written length leaves a short gap, so repeated notes stay
            // distinct.
            Add({.wave = Wave::PULSE, .from = SynthVoice::NoteHz(Pitch(note)), .vibratoRate = 5.5f,
                         .vibratoDepth = 0.008f, .envelope = {0.005f, 0.08f, 0.6f, 0.04f}, .gain = 0.3f},
                        At(step), 0.9f * eighth_ * static_cast<float>(length), true);
        });
    }

    void Bass() {
        const std::vector<std::string> pattern = Tokens(song_.bass);
        std::vector<std::string> line;
        // Pitches become text so that PlayLine can join holds here too. Over Am, '1' gives "45"
        // and '8' gives "57". The pattern needs eight tokens to keep the chords on their bars.
        for (const Chord& chord : chords_)
            for (const std::string& degree : pattern)
                line.push_back(degree == "-" || degree == "." ? degree : std::to_string(chord.Step(degree[0]) - 12));
        PlayLine(line, [this](const std::string& midi, int step, int length) {
            Add({.wave = Wave::TRIANGLE, .from = SynthVoice::NoteHz(std::stoi(midi)),
                         .envelope = {0.005f, 0.05f, 0.8f, 0.03f}, .gain = 0.5f},
                        At(step), 0.85f * eighth_ * static_cast<float>(length), true);
        });
    }

    // The chord's tones up and down in sixteenths, an octave above the bass, quietly.
    void Arpeggio() {
        // Eight sixteenths long, so a bar runs through it twice, less the final step.
        static constexpr char CYCLE[] = {'1', '3', '5', '8', '5', '3', '1', '3'};
        const float sixteenth = eighth_ / 2;
        for (int bar = 0; bar < BARS; ++bar)
            for (int step = 0; step < 15; ++step)  // the last sixteenth is left free for the seam
                Add({.wave = Wave::PULSE, .from = SynthVoice::NoteHz(chords_[bar].Step(CYCLE[step % 8]) + 12),
                             .duty = 0.125f, .envelope = SoundStudio::Hit(0.8f * sixteenth), .gain = 0.1f},
                            At(bar * EIGHTHS_PER_BAR) + sixteenth * static_cast<float>(step), 0.8f * sixteenth);
    }

    void Drums() {
        const float sixteenth = eighth_ / 2;
        for (int bar = 0; bar < BARS; ++bar) {
            // Only the last bar takes the fill, which leads back to the start of the loop.
            const std::string_view steps = bar == BARS - 1 ? song_.fill : song_.drums;
            for (std::size_t step = 0; step < steps.size(); ++step) {
                const float at = At(bar * EIGHTHS_PER_BAR) + sixteenth * static_cast<float>(step);
                switch (steps[step]) {
                    case 'K': Thump(at, 150, 50, 0.12f, 0.9f); break;
                    case 'S':
                        // A snare is two layers at the same moment: a burst of filtered noise and
                        // a shorter falling tone.
                        Add({.noise = true, .filter = Mode::BANDPASS, .cutoff = 1800, .resonance = 0.8f,
                                     .envelope = SoundStudio::Hit(0.1f, 0.001f), .gain = 0.5f},
                                    at, 0.1f);
                        Add({.wave = Wave::TRIANGLE, .from = 220, .to = 160, .envelope = SoundStudio::Hit(0.05f),
                                     .gain = 0.3f},
                                    at, 0.05f);
                        break;
                    case 'H':
                        Add({.noise = true, .filter = Mode::HIGHPASS, .cutoff = 7000,
                                     .envelope = SoundStudio::Hit(0.03f, 0.0005f), .gain = 0.25f},
                                    at, 0.03f);
                        break;
                    default: break;
                }
            }
        }
    }

private:
    float At(int eighth) const { return eighth_ * static_cast<float>(eighth); }
    void Add(const SynthVoice& voice, float at, float held, bool wrap = false) {
        // Captures copies, because the note is played after the Arranger and the caller's voice
        // are gone.
        notes_.push_back([voice, at, held, wrap](SoundStudio& studio) { studio.Add(voice, at, held, wrap); });
    }
    void Thump(float at, float from, float to, float decay, float gain) {
        notes_.push_back([=](SoundStudio& studio) { studio.Thump(at, from, to, decay, gain); });
    }

    const Song& song_;
    std::vector<Note>& notes_;
    float eighth_;
    std::vector<Chord> chords_;
};

// The enumerator's number is the index, so SONGS must keep the order of BACKGROUND_TYPE. An
// unknown type gives null.
const Song* Find(BACKGROUND_TYPE type) {
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && index < MusicLoops::TRACK_COUNT ? &SONGS[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

std::string_view MusicLoops::Name(BACKGROUND_TYPE type) {
    const Song* song = Find(type);
    return song ? song->name : std::string_view{};
}

// Makes the whole track in one blocking call; use a Maker to spread the work.
SynthBuffer MusicLoops::Make(BACKGROUND_TYPE type, int sampleRate) { return Maker(type, sampleRate).Finish(); }

namespace {
// At 128 bpm, 64 eighths last 15 s; no song gives length 0.
float LengthOf(const Song* song) { return song ? static_cast<float>(BARS * EIGHTHS_PER_BAR) * 30.0f / song->bpm : 0.0f; }
}  // namespace

// Only writes the notes down; no note is played yet. The noise seed depends on the type alone, so
// it is the same each time a track is made.
MusicLoops::Maker::Maker(BACKGROUND_TYPE type, int sampleRate)
    : buffer_(LengthOf(Find(type)), sampleRate),
      noise_(0x6d757369u + static_cast<std::uint32_t>(static_cast<int32_t>(type))),
      studio_(buffer_, noise_),
      known_(Find(type) != nullptr) {
    if (!known_) return;
    Arranger arranger(*Find(type), notes_);
    arranger.Lead();
    arranger.Bass();
    arranger.Arpeggio();
    arranger.Drums();
}

bool MusicLoops::Maker::Step(std::size_t notes) {
    std::lock_guard lock(mutex_);
    return StepLocked(notes);
}

// The caller must hold the mutex; Finish relies on this to loop under a single lock. With five
// notes and steps of three, the calls play 3, play 2, then level and return true. A step of 0
// makes no progress while notes remain.
bool MusicLoops::Maker::StepLocked(std::size_t notes) {
    if (done_) return true;
    if (next_ < notes_.size()) {
        for (; notes > 0 && next_ < notes_.size(); --notes) notes_[next_++](studio_);
        return false;
    }
    // An unknown type has no notes, so it arrives here on the first call and skips the levelling.
    if (known_) studio_.Finish(PEAK, true);  // the levelling takes a turn of its own
    notes_.clear();
    done_ = true;
    return true;
}

bool MusicLoops::Maker::Done() const {
    std::lock_guard lock(mutex_);
    return done_;
}

SynthBuffer MusicLoops::Maker::Finish() {
    std::lock_guard lock(mutex_);
    // The first turn covers all notes left and the next one levels them; a Maker already done
    // leaves at once.
    while (!StepLocked(notes_.size())) {
    }
    // The samples are moved out, so call Finish once and take no more from this Maker.
    return std::move(buffer_);
}

}  // namespace Vorlund::Brackwater
