#include <benchmark/benchmark.h>

#include "bench/HeadlessGame.h"
#include "engine/content/TemplateLibrary.h"
#include "game/flow/OutcomeCatalogue.h"

using namespace Vorlund;

namespace {

using Brackwater::OutcomeCatalogue;

// Every fail and ending of the shipped story read from its templates, as the first map with
// pips or the first rap sheet of a run reads them: each case window parsed and built once.
void ReadOutcomeCatalogue(benchmark::State& state) {
    Bench::HeadlessGame game("C0");
    const auto names = Engine::TemplateLibrary::AllNames();
    std::size_t fails = 0;
    for (auto _ : state) {
        const OutcomeCatalogue catalogue = OutcomeCatalogue::Read(names);
        fails = catalogue.fails.size();
        benchmark::DoNotOptimize(fails);
    }
    state.counters["fails"] = static_cast<double>(fails);
    state.counters["templates"] = static_cast<double>(names.size());
}
BENCHMARK(ReadOutcomeCatalogue)->Unit(benchmark::kMillisecond);

// What a window asks of it once it is read: the count found over the whole story.
void CountFailsFound(benchmark::State& state) {
    Bench::HeadlessGame game("C0");
    const OutcomeCatalogue& catalogue = OutcomeCatalogue::Shipped();
    for (auto _ : state) benchmark::DoNotOptimize(catalogue.FailsFound());
}
BENCHMARK(CountFailsFound)->Unit(benchmark::kMicrosecond);

}  // namespace
