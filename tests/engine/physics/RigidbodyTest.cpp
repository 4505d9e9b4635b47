/*
 * Checks how rigid bodies move under gravity, impulses and scripts, and that mass, body type and
 * frozen rotation hold while colliders are added or switched. Expected values come from plain
 * formulas, such as g t² / 2 for a fall and impulse over mass for a kick, with a tolerance where
 * stepping or the solver adds error. The determinism test instead compares the poses of a whole
 * pile without a tolerance of its own.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsScene.h"

using namespace Vorlund::Engine;
using namespace Vorlund::Testing;

namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, BodyAddedAtRunTimeFallsWithItsGravityScale) {
    SceneObject* normal = MakeBox(world, "Normal", {0, 0});
    SceneObject* heavy = MakeBox(world, "Heavy", {5, 0});
    headless.Run(0.5);  // static colliders until now
    EXPECT_EQ(normal->transform.Position().y, 0.0f);

    normal->AddComponent<Rigidbody2D>();
    heavy->AddComponent<Rigidbody2D>()->SetGravityScale(3);
    headless.Run(0.5);

    float normalDrop = -normal->transform.Position().y;
    float heavyDrop = -heavy->transform.Position().y;
    // Half a second of fall is about 1.23 units; moving in discrete steps misses that slightly,
    // hence the tolerance. The ratio below can be held tighter, because the stepping error grows
    // with the gravity scale and cancels out.
    EXPECT_NEAR(normalDrop, 0.5f * 9.81f * 0.25f, 0.05f);
    EXPECT_NEAR(heavyDrop / normalDrop, 3.0f, 0.01f);
}

TEST_F(RigidbodyTest, SwitchingToKinematicLetsScriptsLiftItAndBackToDynamicLetsItFall) {
    MakeBox(world, "Floor", {0, -1}, {10, 1});
    SceneObject* figure = MakeBox(world, "Figure", {0, 0.02f});
    auto* body = figure->AddComponent<Rigidbody2D>();
    auto* collider = figure->GetComponent<Collider2D>();
    headless.Run(0.5);
    // Drops the first landing, so the single line expected at the end belongs to the second one.
    heard.clear();

    // Gravity does not move a kinematic body, so the script's movement adds up exactly: 108 / 60 =
    // 1.8 units.
    body->SetBodyType(BODY_TYPE::KINEMATIC);
    collider->SetEnabled(false);
    float start = figure->transform.Position().y;
    for (int frame = 0; frame < 108; ++frame) {  // 1 unit per second for 1.8 s
        figure->transform.Translate(0, 1.0f / 60);
        headless.Frame();
    }
    EXPECT_NEAR(figure->transform.Position().y - start, 1.8f, 1e-3f);

    body->SetBodyType(BODY_TYPE::DYNAMIC);
    collider->SetEnabled(true);
    // Free fall covers about 0.44 units in this time, from 1.8 down to about 1.36, which is below
    // the 1.5 checked next. The whole way down takes about 0.6 seconds, so the 1.5 seconds after
    // that also let it settle.
    headless.Run(0.3);
    EXPECT_LT(figure->transform.Position().y, start + 1.5f);
    headless.Run(1.5);
    EXPECT_NEAR(figure->transform.Position().y, start, 0.03f);
    EXPECT_EQ(HeardBy("Figure"), std::vector<std::string>{"collision Floor"});
}

// Box2D resets the mass from the shapes whenever they change: the set mass must survive that.
struct ImpulseCase {
    const char* name;
    float mass;
    bool colliderFirst;
    bool freezeRotation;
};
void PrintTo(const ImpulseCase& c, std::ostream* out) { *out << c.name; }

class ImpulseTest : public RigidbodyTest, public ::testing::WithParamInterface<ImpulseCase> {};

TEST_P(ImpulseTest, ChangesVelocityByImpulseOverMass) {
    const ImpulseCase& c = GetParam();
    SceneObject* object = world.CreateObject("Body");
    // At unit density this shape would give a mass of 4, which differs from each mass set in the
    // cases, so a mass taken from the shape would show in the velocity.
    auto addCollider = [&] { object->AddComponent<BoxCollider2D>()->SetSize({2, 2}); };  // area 4
    if (c.colliderFirst) addCollider();
    auto* body = object->AddComponent<Rigidbody2D>();
    body->SetMass(c.mass);
    body->SetFreezeRotation(c.freezeRotation);
    // The harder order: the shape arrives after the mass was set and must not replace it.
    if (!c.colliderFirst) addCollider();

    body->AddImpulse({0, 7});
    // Read with no step in between, so gravity has not acted yet. An impulse of 7 on mass 2 gives
    // 3.5.
    EXPECT_NEAR(body->Velocity().y, 7 / c.mass, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Masses, ImpulseTest,
                         ::testing::Values(ImpulseCase{"UnitMass", 1, false, false},
                                           ImpulseCase{"ColliderAddedFirst", 2, true, false},
                                           ImpulseCase{"ColliderAddedAfter", 2, false, false},
                                           ImpulseCase{"FrozenRotation", 2, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, FrozenRotationKeepsABoxUprightAsItTipsOverAnEdge) {
    for (float x : {0.0f, 10.0f}) MakeBox(world, "Ledge", {x, -1}, {2, 1});
    // Centred past the ledge's edge at x + 1: it tips over unless its rotation is frozen.
    SceneObject* free = MakeBox(world, "Free", {1.3f, 0.02f});
    // Placed on the second ledge exactly as Free is on the first, 1.3 from its centre, so the
    // frozen rotation is what sets them apart.
    SceneObject* frozen = MakeBox(world, "Frozen", {11.3f, 0.02f});
    free->AddComponent<Rigidbody2D>();
    frozen->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);

    headless.Run(1);

    // Tipping over the right-hand edge turns the box clockwise, which is a negative angle.
    EXPECT_LT(free->transform.Rotation(), -20.0f);
    EXPECT_EQ(frozen->transform.Rotation(), 0.0f);
}

// A small pile settling for two seconds, with frames of the given length.
std::vector<Vector3> PileAfterTwoSeconds(float frameStep) {
    // Each call has a world of its own, so one run cannot influence the next.
    HeadlessWorld headless;
    World& world = headless.world();
    MakeBox(world, "Floor", {0, -1}, {10, 1});
    std::vector<SceneObject*> pile;
    for (int i = 0; i < 5; ++i) {
        // The sideways shift and growing tilt make the boxes hit each other off centre, so that
        // small differences between runs would spread through the pile.
        SceneObject* box = MakeBox(world, "Box", {i * 0.3f, 1 + i * 1.1f});
        box->transform.SetRotation(i * 10.0f);
        box->AddComponent<Rigidbody2D>();
        pile.push_back(box);
    }
    world.RunFor(2, frameStep);
    std::vector<Vector3> poses;
    // The third component carries the rotation, not a depth.
    for (SceneObject* box : pile) poses.push_back({box->transform.Position().x, box->transform.Position().y,
                                                   box->transform.Rotation()});
    return poses;
}

TEST(PhysicsDeterminismTest, SameSceneEndsInTheSamePosesWhateverTheFrameLength) {
    std::vector<Vector3> first = PileAfterTwoSeconds(World::FIXED_STEP);
    EXPECT_EQ(PileAfterTwoSeconds(World::FIXED_STEP), first);
    // Agrees only if both frame lengths lead to the same number of fixed steps in the 2 seconds,
    // with the physics advanced by the step and not by the frame.
    EXPECT_EQ(PileAfterTwoSeconds(2 * World::FIXED_STEP), first);  // two fixed steps a frame
}

}  // namespace
