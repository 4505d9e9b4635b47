#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/TriggerTracker.h"

class b2Body;
class b2World;

namespace Vorlund::Engine {

class Collider2D;
class Rigidbody2D;

// The 2D physics world of a World. Each frame it runs fixed steps of FIXED_STEP: bodies take
// the poses scripts gave their transforms, Box2D steps, moving bodies write their poses back,
// then the contact changes of the step go to the scripts of both objects. Collisions need a
// dynamic body on one side (as Box2D makes them); trigger overlaps need only one side that is
// not static scenery.
class PhysicsSystem final : public WorldSystem {
public:
    static constexpr FramePhase PHASE = FramePhase::Physics;
    static constexpr float FIXED_STEP = World::FIXED_STEP;
    // A longer frame (a stall) drops the rest instead of catching up in a burst.
    static constexpr int MAX_STEPS_PER_FRAME = 8;

    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    void Step(float dt) override;

    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);

    // Bodies whose transform moved (by script, or with a parent) go where it is now.
    void SyncTransforms();
    // Enabled colliders on active objects that contain the point, oldest first.
    std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint);

    // Called by the components as they are enabled and disabled.
    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void Rebuild(Collider2D& collider);
    void Attach(Rigidbody2D& body);
    void Detach(Rigidbody2D& body);

private:
    struct Pose {
        Vector2 position;
        float angle;  // transform: degrees; body: radians
        bool operator==(const Pose&) const = default;
    };
    // One Box2D body per scene object with colliders or a rigid body.
    struct Link {
        SceneObject* object;
        b2Body* body;
        Rigidbody2D* rigidbody = nullptr;
        Pose transformPose, bodyPose;  // the two sides when they last agreed
        Vector2 scale;                 // the world scale the shapes were built for
    };

    void RunStep();
    void WriteBack();
    Link* Find(const SceneObject& object);
    Link& Obtain(SceneObject& object);
    void ReleaseIfUnused(Link& link);
    void AddFixture(Link& link, Collider2D& collider);
    void RebuildShapes(Link& link);
    void ShapesChanged(Link& link);
    static Link& LinkOf(b2Body& body);

    std::unique_ptr<b2World> world_;
    std::vector<ContactEvent> events_;
    ContactRecorder recorder_{events_};
    TriggerTracker triggers_;
    std::vector<std::unique_ptr<Link>> links_;  // creation order, for a deterministic sync
    float accumulator_ = 0;
};

}  // namespace Vorlund::Engine
