#include <benchmark/benchmark.h>

#include "game/audio/SoundBank.h"

namespace {

using Vorlund::Brackwater::BACKGROUND_TYPE;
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

}  // namespace
