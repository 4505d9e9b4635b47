#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Vorlund::Engine {

// One live particle, in its emitter's local space.
struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0;       // seconds since birth
    float lifetime = 0;  // seconds it lives
};

// Live particles in storage sized once for the most there can be, so a running system
// never allocates. Order is not kept: a dead particle's slot takes the last one.
class ParticlePool {
public:
    // Allocates only when the capacity changes; particles past a smaller capacity are dropped.
    void SetCapacity(std::size_t capacity);
    std::size_t Capacity() const { return slots_.size(); }

    // A fresh slot, or null when the pool is full.
    Particle* Spawn();
    void Kill(std::size_t index);
    void Clear() { count_ = 0; }

    std::size_t Count() const { return count_; }
    std::span<Particle> Live() { return {slots_.data(), count_}; }
    std::span<const Particle> Live() const { return {slots_.data(), count_}; }

private:
    std::vector<Particle> slots_;
    std::size_t count_ = 0;
};

}  // namespace Vorlund::Engine
