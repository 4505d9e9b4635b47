#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "game/audio/MusicLoops.h"
#include "game/audio/SoundBank.h"

namespace {

using Vorlund::Brackwater::BACKGROUND_TYPE;
using Vorlund::Brackwater::MusicLoops;
using Vorlund::Brackwater::SOUND_TYPE;
using Vorlund::Brackwater::SoundBank;

// What the game pays at start: the clips are registered, none is made yet.
void BM_SoundBankRegisterAll(benchmark::State& state) {
    for (auto _ : state) SoundBank::RegisterAll();
}
BENCHMARK(BM_SoundBankRegisterAll)->Unit(benchmark::kMicrosecond);

// Synthesizing all 54 clips, as the sound export does.
void BM_SoundBankSynthesizeAll(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& clip : SoundBank::MakeAll()) benchmark::DoNotOptimize(clip->Pcm16Samples().data());
}
BENCHMARK(BM_SoundBankSynthesizeAll)->Unit(benchmark::kMillisecond);

// The worst first use of an effect and of a track: the pause before each sounds.
void BM_SoundBankFirstUseCheering(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SoundBank::Make(SOUND_TYPE::CHEERING)->Pcm16Samples().data());
}
BENCHMARK(BM_SoundBankFirstUseCheering)->Unit(benchmark::kMillisecond);

void BM_SoundBankFirstUseHomeMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SoundBank::Make(BACKGROUND_TYPE::BG_HOME)->Pcm16Samples().data());
}
BENCHMARK(BM_SoundBankFirstUseHomeMusic)->Unit(benchmark::kMillisecond);

// A turn of the background work that makes the tracks: where it shares the main thread (the
// browser) it takes a frame's idle moment. The average and, as "worst_us", the dearest turn.
void BM_MusicMadeInTurns(benchmark::State& state) {
    double worst = 0, total = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        for (int32_t value = 0; value < MusicLoops::TRACK_COUNT; ++value) {
            MusicLoops::Maker maker(static_cast<BACKGROUND_TYPE>(value), SoundBank::SAMPLE_RATE);
            for (bool done = false; !done; ++frames) {
                auto start = std::chrono::steady_clock::now();
                done = maker.Step(SoundBank::NOTES_PER_TURN);
                const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
                worst = std::max(worst, us);
                total += us;
            }
            benchmark::DoNotOptimize(maker.Finish());
        }
    }
    state.counters["frame_us"] = total / static_cast<double>(frames);
    state.counters["worst_us"] = worst;
    state.counters["turns_per_track"] = static_cast<double>(frames) / (static_cast<double>(state.iterations()) * MusicLoops::TRACK_COUNT);
}
BENCHMARK(BM_MusicMadeInTurns)->Unit(benchmark::kMillisecond);

}  // namespace
