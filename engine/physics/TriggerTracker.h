#pragma once
#include <compare>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/ContactEvent.h"

class b2World;

namespace Vorlund::Engine {

// Which trigger shapes overlap which other shapes, compared from one step to the next.
// Box2D only pairs shapes when one body is dynamic; this also finds overlaps of kinematic
// bodies (a dragged cloud, a trigger moved by script) with static ones. Two static bodies,
// scenery that never moved, do not trigger each other.
class TriggerTracker {
public:
    // Appends the exits, then the enters, since the last call.
    void Update(b2World& world, std::vector<ContactEvent>& events);

private:
    struct Pair {
        std::uint64_t first, second;  // the colliders' serials, first < second
        Ref<Collider2D> a, b;
        // Member by member: libc++ 13 has no <=> on std::pair.
        std::strong_ordering operator<=>(const Pair& o) const {
            if (auto c = first <=> o.first; c != 0) return c;
            return second <=> o.second;
        }
        bool operator==(const Pair& o) const { return first == o.first && second == o.second; }
    };
    void FindOverlaps(b2World& world);

    std::vector<Pair> overlaps_;  // sorted
    std::vector<Pair> found_;     // this step's, sorted
};

}  // namespace Vorlund::Engine
