#pragma once
#include <box2d/b2_world_callbacks.h>
#include <vector>

#include "engine/physics/ContactEvent.h"

namespace Vorlund::Engine {

// Notes the collisions Box2D begins during a step. Box2D calls it from inside the step, where
// the world is locked, so it only records; scripts hear of them after the step.
class ContactRecorder final : public b2ContactListener {
public:
    explicit ContactRecorder(std::vector<ContactEvent>& events) : events_(events) {}
    void BeginContact(b2Contact* contact) override;

private:
    std::vector<ContactEvent>& events_;
};

}  // namespace Vorlund::Engine
