#include "engine/store/KeyValueStore.h"

#include "tests/engine/store/StoreTestSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <string>
#include <vector>

namespace {

using namespace Vorlund::Engine;

// About the number of keys a played-through profile holds.
constexpr int PROFILE_KEYS = 500;

std::vector<std::string> ProfileKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < PROFILE_KEYS; ++i) keys.push_back("C" + std::to_string(i % 40) + ".1." + std::to_string(i));
    return keys;
}

// Writes as the game makes them during play: one call at a time, over a profile's keys, all three
// types. Each write is timed on its own, since the frame cares about the worst one, not the mean;
// background checkpoints run meanwhile as they would in the game.
void BM_StoreWrite(benchmark::State& state) {
    TempFolder folder;
    KeyValueStore store(folder.Path() / "profile.db");
    const std::vector<std::string> keys = ProfileKeys();
    const std::string trace = "|:0:3:12:14:15:21:22:30:31:32:40";
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(state.max_iterations));

    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& key = keys[i % keys.size()];
        const auto start = std::chrono::steady_clock::now();
        switch (i % 3) {
            case 0: store.SetInt(key, static_cast<std::int32_t>(i)); break;
            case 1: store.SetFloat(key, static_cast<float>(i) * 0.001f); break;
            default: store.SetString(key, trace); break;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        ++i;
    }

    std::sort(micros.begin(), micros.end());
    state.counters["mean_us"] = std::accumulate(micros.begin(), micros.end(), 0.0) / static_cast<double>(micros.size());
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_StoreWrite)->Iterations(10000)->Unit(benchmark::kMicrosecond);

void BM_StoreRead(benchmark::State& state) {
    TempFolder folder;
    KeyValueStore store(folder.Path() / "profile.db");
    const std::vector<std::string> keys = ProfileKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<std::int32_t>(i));

    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetInt(keys[i % keys.size()]));
        ++i;
    }
}
BENCHMARK(BM_StoreRead)->Unit(benchmark::kMicrosecond);

}  // namespace
