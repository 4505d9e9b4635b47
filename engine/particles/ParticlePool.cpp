/*
 * Live particles stay packed at the front of the array, so count_ alone separates them from the
 * free slots.
 */
#include "engine/particles/ParticlePool.h"

#include <algorithm>

namespace Vorlund::Engine {

void ParticlePool::SetCapacity(std::size_t capacity) {
    if (capacity == slots_.size()) return;
    slots_.resize(capacity);
    slots_.shrink_to_fit();
    count_ = std::min(count_, capacity);
}

Particle* ParticlePool::Spawn() {
    if (count_ == slots_.size()) return nullptr;
    Particle& slot = slots_[count_++];
    slot = Particle{};
    return &slot;
}

void ParticlePool::Kill(std::size_t index) {
    if (index >= count_) return;
    // Killing the last live particle just copies it onto itself before the count excludes it.
    slots_[index] = slots_[--count_];
}

}  // namespace Vorlund::Engine
