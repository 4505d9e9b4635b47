#pragma once
#include <cstddef>

#include "engine/core/StepList.h"
#include "engine/core/World.h"

namespace Vorlund::Engine {

// A facility that steps each frame the components that registered with it (skeletons,
// particle systems, sound sources). Components add themselves when enabled and leave when
// disabled; the subclass says what a step does.
template <typename T, FramePhase Phase = FramePhase::Animation>
class ComponentSystem : public WorldSystem {
public:
    static constexpr FramePhase PHASE = Phase;

    void Add(T* component) { components_.Add(component); }
    void Remove(T* component) { components_.Remove(component); }
    std::size_t Count() const { return components_.Count(); }

protected:
    StepList<T> components_;
};

}  // namespace Vorlund::Engine
