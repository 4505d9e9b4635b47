/*
 * Keeps scene objects and Box2D bodies in step, with one Link and one body per object shared by
 * its colliders and rigidbody. Frame time is spent in fixed steps: transforms go into the bodies,
 * Box2D runs, moved bodies go back to the transforms, and then contacts reach the scripts. Each
 * link remembers the last pose seen on either side, so only real changes are copied. A link is
 * created by the first collider or rigidbody to attach and released when the last one leaves.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/Rigidbody2D.h"

namespace Vorlund::Engine {

namespace {
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
constexpr float DEFAULT_FRICTION = 0.4f;
}  // namespace

PhysicsSystem::PhysicsSystem(World&) : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    // A resting body must still meet a collider that a script moves onto it; Box2D skips
    // sleeping bodies, and the game has few bodies.
    world_->SetAllowSleeping(false);
    world_->SetContactListener(&recorder_);
}

PhysicsSystem::~PhysicsSystem() {
    // Components normally leave before (the World ends its objects first); never leave them
    // pointing into a freed world.
    for (auto& link : links_) {
        if (link->rigidbody) {
            link->rigidbody->body_ = nullptr;
            link->rigidbody->system_ = nullptr;
        }
        for (b2Fixture* f = link->body->GetFixtureList(); f; f = f->GetNext()) {
            Collider2D::Of(*f)->fixture_ = nullptr;
            Collider2D::Of(*f)->system_ = nullptr;
        }
    }
}

Vector2 PhysicsSystem::Gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsSystem::SetGravity(Vector2 gravity) { world_->SetGravity(b2Vec2(gravity.x, gravity.y)); }

void PhysicsSystem::Step(float dt) {
    // A long frame is cut to MAX_STEPS_PER_FRAME steps and the excess time is lost, so slow frames
    // cannot pile up ever more work. Otherwise the remainder carries over: 2.5 steps' worth runs
    // two and keeps half.
    accumulator_ = std::min(accumulator_ + dt, FIXED_STEP * MAX_STEPS_PER_FRAME);
    // The tolerance keeps a frame of exactly one step from waiting on a rounding sliver.
    while (accumulator_ >= FIXED_STEP * 0.999f) {
        // The tolerance can let a step run on slightly too little time, so the remainder is held
        // at zero.
        accumulator_ = std::max(accumulator_ - FIXED_STEP, 0.0f);
        RunStep();
    }
}

void PhysicsSystem::RunStep() {
    // Must come before the step, or Box2D would simulate from old poses and WriteBack could
    // overwrite a script's move.
    SyncTransforms();
    world_->Step(FIXED_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    WriteBack();
    triggers_.Update(*world_, events_);
    std::vector<ContactEvent> events;
    // Taken out first, so the list being walked stays unchanged if a callback leads to new events.
    events.swap(events_);
    // The world is unlocked by now, so callbacks may add, rebuild or remove fixtures, which Box2D
    // forbids during a step.
    ContactDispatcher::Dispatch(events);
}

void PhysicsSystem::SyncTransforms() {
    for (auto& link : links_) {
        const Transform& t = link->object->transform;
        if (t.LossyScale().XY() != link->scale) RebuildShapes(*link);
        Pose pose{t.Position().XY(), t.Rotation()};
        // Compared with the last transform pose rather than the body's, so rounding between
        // degrees and radians is not mistaken for a script's move.
        if (pose == link->transformPose) continue;
        // A plain collider that scripts move is no longer scenery: as a kinematic body it
        // meets static triggers too.
        if (!link->rigidbody && link->body->GetType() == b2_staticBody) link->body->SetType(b2_kinematicBody);
        link->body->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.angle * DEG_TO_RAD);
        link->transformPose = pose;
        // transformPose holds degrees and bodyPose radians, each in its own side's unit for exact
        // comparison.
        link->bodyPose = {pose.position, link->body->GetAngle()};
    }
}

void PhysicsSystem::WriteBack() {
    for (auto& link : links_) {
        if (link->body->GetType() == b2_staticBody) continue;
        b2Vec2 p = link->body->GetPosition();
        Pose pose{{p.x, p.y}, link->body->GetAngle()};
        if (pose == link->bodyPose) continue;
        Transform& t = link->object->transform;
        t.SetPosition(Vector3{p.x, p.y, t.Position().z});
        // Skipped when only the position changed, which spares the rotation a needless round trip
        // through radians.
        if (pose.angle != link->bodyPose.angle) t.SetRotation(pose.angle / DEG_TO_RAD);
        link->bodyPose = pose;
        // Read back rather than copied from pose, because the transform may return slightly
        // different numbers; otherwise the next sync would take them for a script's move.
        link->transformPose = {t.Position().XY(), t.Rotation()};
    }
}

std::vector<Collider2D*> PhysicsSystem::OverlapPointAll(Vector2 worldPoint) {
    // Lets the query see moves made since the last step.
    SyncTransforms();
    class PointQuery final : public b2QueryCallback {
    public:
        explicit PointQuery(b2Vec2 point) : point_(point) {}
        bool ReportFixture(b2Fixture* fixture) override {
            // The box query yields only candidates whose bounds are near, so the exact shape has
            // to decide.
            if (fixture->TestPoint(point_)) hits.push_back(Collider2D::Of(*fixture));
            return true;
        }
        std::vector<Collider2D*> hits;

    private:
        b2Vec2 point_;
    };
    b2Vec2 point(worldPoint.x, worldPoint.y);
    PointQuery query(point);
    b2AABB box;
    box.lowerBound = point - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = point + b2Vec2(b2_epsilon, b2_epsilon);
    world_->QueryAABB(&query, box);
    // Box2D reports hits in the order of its internal tree, which means nothing to callers.
    std::sort(query.hits.begin(), query.hits.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->Serial() < b->Serial(); });
    return std::move(query.hits);
}

PhysicsSystem::Link* PhysicsSystem::Find(const SceneObject& object) {
    for (auto& link : links_)
        if (link->object == &object) return link.get();
    return nullptr;
}

PhysicsSystem::Link& PhysicsSystem::LinkOf(b2Body& body) {
    return *reinterpret_cast<Link*>(body.GetUserData().pointer);
}

PhysicsSystem::Link& PhysicsSystem::Obtain(SceneObject& object) {
    if (Link* link = Find(object)) return *link;
    const Transform& t = object.transform;
    auto link = std::make_unique<Link>();
    link->object = &object;
    link->transformPose = {t.Position().XY(), t.Rotation()};
    link->bodyPose = {link->transformPose.position, link->transformPose.angle * DEG_TO_RAD};
    link->scale = t.LossyScale().XY();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(link->bodyPose.position.x, link->bodyPose.position.y);
    def.angle = link->bodyPose.angle;
    // The Link lives on the heap, so this address stays good when links_ grows or is reordered.
    def.userData.pointer = reinterpret_cast<uintptr_t>(link.get());
    link->body = world_->CreateBody(&def);
    links_.push_back(std::move(link));
    return *links_.back();
}

void PhysicsSystem::ReleaseIfUnused(Link& link) {
    // A rigidbody without colliders still needs its body, and colliders without a rigidbody still
    // need theirs.
    if (link.rigidbody || link.body->GetFixtureList()) return;
    world_->DestroyBody(link.body);
    // This frees the Link, so callers must not touch their reference afterwards.
    std::erase_if(links_, [&](const auto& l) { return l.get() == &link; });
}

void PhysicsSystem::AddFixture(Link& link, Collider2D& collider) {
    b2FixtureDef def;
    def.density = 1;
    def.friction = DEFAULT_FRICTION;
    def.isSensor = collider.IsTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.fixture_ = collider.CreateFixture(*link.body, def, link.scale);
}

void PhysicsSystem::ShapesChanged(Link& link) {
    // Box2D recomputes mass from density and area when fixtures come or go, so the rigidbody must
    // apply its own again after each change.
    if (link.rigidbody) link.rigidbody->ApplyMass();
}

void PhysicsSystem::RebuildShapes(Link& link) {
    std::vector<Collider2D*> colliders;
    // Gathered before any is destroyed, because destroying a fixture breaks the list being walked.
    for (b2Fixture* f = link.body->GetFixtureList(); f; f = f->GetNext()) colliders.push_back(Collider2D::Of(*f));
    for (Collider2D* c : colliders) link.body->DestroyFixture(c->fixture_);
    // Updated before the shapes are added back, since AddFixture builds them from link.scale.
    link.scale = link.object->transform.LossyScale().XY();
    // Box2D lists fixtures newest first: add them back oldest first to keep the order.
    for (auto it = colliders.rbegin(); it != colliders.rend(); ++it) AddFixture(link, **it);
    ShapesChanged(link);
}

void PhysicsSystem::Attach(Collider2D& collider) {
    if (collider.system_) return;
    Link& link = Obtain(collider.Owner());
    collider.system_ = this;
    AddFixture(link, collider);
    ShapesChanged(link);
}

void PhysicsSystem::Rebuild(Collider2D& collider) {
    // Without a fixture there is no body to find the link through, and nothing to replace.
    if (!collider.fixture_) return;
    Link& link = LinkOf(*collider.fixture_->GetBody());
    link.body->DestroyFixture(collider.fixture_);
    AddFixture(link, collider);
    ShapesChanged(link);
}

void PhysicsSystem::Detach(Collider2D& collider) {
    collider.system_ = nullptr;
    if (!collider.fixture_) return;
    Link& link = LinkOf(*collider.fixture_->GetBody());
    link.body->DestroyFixture(collider.fixture_);
    collider.fixture_ = nullptr;
    ShapesChanged(link);
    // Comes last because it may free the link.
    ReleaseIfUnused(link);
}

void PhysicsSystem::Attach(Rigidbody2D& body) {
    if (body.system_) return;
    Link& link = Obtain(body.Owner());
    link.rigidbody = &body;
    body.system_ = this;
    body.body_ = link.body;
    body.Configure();
}

void PhysicsSystem::Detach(Rigidbody2D& body) {
    // Found before body_ is cleared, as the body is the only way back to the link.
    Link* link = body.body_ ? &LinkOf(*body.body_) : nullptr;
    body.system_ = nullptr;
    body.body_ = nullptr;
    if (!link) return;
    link->rigidbody = nullptr;
    // Box2D also zeroes the velocity of a body made static, so the remaining colliders stop where
    // they are.
    link->body->SetType(b2_staticBody);  // its colliders, if any, stay as a static body
    ReleaseIfUnused(*link);
}

}  // namespace Vorlund::Engine
