#include "app/AutoplayDice.h"

#include <algorithm>

namespace Vorlund::App {

namespace {

constexpr std::uint64_t GOLDEN = 0x9E3779B97F4A7C15ull;

// splitmix64's output step.
std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

AutoplayDice::AutoplayDice(std::uint32_t seed) {
    // Each kind starts from its own mixed state: streams from neighbouring starts would overlap.
    for (std::size_t kind = 0; kind < states_.size(); ++kind) states_[kind] = Mix((GOLDEN ^ seed) + Mix(kind + 1));
}

double AutoplayDice::Uniform(Kind kind) {
    std::uint64_t& state = states_[static_cast<std::size_t>(kind)];
    return static_cast<double>(Mix(state += GOLDEN) >> 11) / 9007199254740992.0;
}

std::size_t AutoplayDice::Pick(Kind kind, std::size_t count) {
    return std::min(count - 1, static_cast<std::size_t>(Uniform(kind) * static_cast<double>(count)));
}

std::function<double()> AutoplayDice::Roller(Kind kind) {
    return [this, kind] { return Uniform(kind); };
}

}  // namespace Vorlund::App
