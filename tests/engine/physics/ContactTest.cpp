/*
 * Builds small scenes of boxes and circles, steps them, and checks which contact callbacks each
 * object hears, how often and in what order. MakeBox gives each object a ContactLog that appends
 * to the shared list heard, and HeardBy picks out the lines of one receiver. Parameterized suites
 * vary how a mover is built, or what a callback does to either object while other callbacks of the
 * same step are still due. Because heard outlives a step, tests that care about later events clear
 * it partway.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsScene.h"

using namespace Vorlund::Engine;
using namespace Vorlund::Testing;

namespace {

using Lines = std::vector<std::string>;

using ContactTest = PhysicsTest;

TEST_F(ContactTest, FallingBoxLandsOnTheFloorOnceOnBothSidesAndRests) {
    SceneObject* floor = MakeBox(world, "Floor", {0, -1}, {10, 1});  // top at -0.5
    SceneObject* box = MakeBox(world, "Box", {0, 2});
    auto* body = box->AddComponent<Rigidbody2D>();

    headless.Run(3);

    // The whole list is compared, so a contact that lasts for the rest of the 3 seconds must be
    // reported once and not on every step.
    EXPECT_EQ(HeardBy("Box"), Lines{"collision Floor"});
    EXPECT_EQ(HeardBy("Floor"), Lines{"collision Box"});
    // The box is 1 high, so resting on the floor's top at -0.5 puts its centre at 0.
    EXPECT_NEAR(box->transform.Position().y, 0.0f, 0.03f);
    EXPECT_NEAR(body->Velocity().Length(), 0.0f, 0.01f);

    const Collision2D& landing = box->GetComponent<ContactLog>()->collisions.at(0);
    EXPECT_EQ(landing.gameObject(), floor);
    EXPECT_EQ(landing.ownCollider, box->GetComponent<Collider2D>());
    ASSERT_FALSE(landing.contacts.empty());
    for (const ContactPoint2D& p : landing.contacts) {
        EXPECT_NEAR(p.point.y, -0.5f, 0.05f);
        EXPECT_NEAR(p.normal.y, 1.0f, 1e-4f);  // pushes the box up, away from the floor
    }
    // The floor gets the same contact with the normal turned round, as seen from its own side.
    EXPECT_NEAR(floor->GetComponent<ContactLog>()->collisions.at(0).contacts.at(0).normal.y, -1.0f, 1e-4f);
}

TEST_F(ContactTest, BulletMovedByScriptHitsAFigureRestingOnTheFloor) {
    MakeBox(world, "Floor", {0, -1}, {10, 1});
    SceneObject* figure = MakeBox(world, "StickMan", {0, 0.02f});
    figure->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
    headless.Run(2);  // at rest long enough to fall asleep, were bodies allowed to sleep
    // Forgets the landing on the floor, so that the loop below stops at the bullet's hit.
    heard.clear();

    // Has no rigid body, so the transform alone moves it. The two touch when their centres are 0.5
    // + 0.1 = 0.6 apart, after 3.4 units at 5/60 a frame, which is about 41 of the 60 frames
    // allowed.
    SceneObject* bullet = MakeBox(world, "Bullet", {4, 0.2f}, {0.2f, 0.2f});
    for (int frame = 0; frame < 60 && heard.empty(); ++frame) {
        bullet->transform.Translate(-5.0f / 60, 0);
        headless.Frame();
    }

    EXPECT_EQ(HeardBy("StickMan"), Lines{"collision Bullet"});
    EXPECT_EQ(HeardBy("Bullet"), Lines{"collision StickMan"});
}

// How the dragged object is made and moved across a zone it does not collide with.
struct DragCase {
    const char* name;
    bool zoneIsTrigger, moverIsTrigger;
    int moverBody;  // -1 none, else a BODY_TYPE (gravity off)
    bool circle, throughParent;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages in
// place of the raw bytes of the struct.
void PrintTo(const DragCase& c, std::ostream* out) { *out << c.name; }

// ContactTest brings the world and the cleared record, WithParamInterface brings GetParam.
class DragThroughTriggerTest : public ContactTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragThroughTriggerTest, GivesOneEnterAndOneExitOnBothSides) {
    const DragCase& c = GetParam();
    MakeBox(world, "Zone", {0, 0}, {2, 2}, c.zoneIsTrigger);
    SceneObject* handle = c.throughParent ? world.CreateObject("Hand") : nullptr;
    SceneObject* mover = world.CreateObject("Mover", handle);
    mover->transform.SetPosition({-5, 0.5f});
    if (c.moverBody >= 0) {
        auto* body = mover->AddComponent<Rigidbody2D>();
        body->SetBodyType(static_cast<BODY_TYPE>(c.moverBody));
        // Without this the dynamic mover would fall away from y = 0.5 instead of crossing the
        // zone.
        body->SetGravityScale(0);
    }
    // The two branches have unrelated pointer types, so one is cast to the common base for the
    // conditional to compile.
    Collider2D* shape = c.circle ? static_cast<Collider2D*>(mover->AddComponent<CircleCollider2D>())
                                 : mover->AddComponent<BoxCollider2D>();
    shape->SetTrigger(c.moverIsTrigger);
    mover->AddComponent<ContactLog>();

    // Goes from x = -5 to -5 + 40 * 0.25 = 5, clear of the zone on both sides. The zone is 2 wide,
    // so the overlap lasts at least eight frames, and an enter repeated on each of them would show
    // up in the lists.
    for (int frame = 0; frame < 40; ++frame) {
        (handle ? handle : mover)->transform.Translate(0.25f, 0);
        headless.Frame();
    }

    EXPECT_EQ(HeardBy("Zone"), (Lines{"enter Mover", "exit Mover"}));
    EXPECT_EQ(HeardBy("Mover"), (Lines{"enter Zone", "exit Zone"}));
}

// The last argument makes each case's name part of the test name, so names must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Movers, DragThroughTriggerTest,
    ::testing::Values(DragCase{"StaticTriggerPlainMover", true, false, -1, false, false},
                      DragCase{"TriggerMoverPlainZone", false, true, -1, false, false},
                      DragCase{"BothTriggers", true, true, -1, false, false},
                      DragCase{"CircleMover", true, false, -1, true, false},
                      DragCase{"MovedWithItsParent", true, false, -1, false, true},
                      DragCase{"KinematicMover", true, false, static_cast<int>(BODY_TYPE::KINEMATIC), false, false},
                      DragCase{"DynamicMover", true, false, static_cast<int>(BODY_TYPE::DYNAMIC), false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A mover that jumps from one zone into another in a single step leaves the first before it
// enters the second, whichever zone was made first (a script reads "left A" then "in B").
TEST_F(ContactTest, OneStepGivesItsTriggerExitsBeforeItsEnters) {
    MakeBox(world, "Far", {5, 0}, {2, 2}, true);  // made first: its pairs sort before Near's
    MakeBox(world, "Near", {0, 0}, {2, 2}, true);
    SceneObject* mover = MakeBox(world, "Mover", {-5, 0});
    headless.Frame();
    mover->transform.SetPosition({0, 0});
    headless.Frame();
    // Confirms the starting point: the mover is in Near alone, so the next jump yields one exit
    // and one enter.
    ASSERT_EQ(HeardBy("Mover"), Lines{"enter Near"});
    heard.clear();

    mover->transform.SetPosition({5, 0});
    headless.Frame();

    EXPECT_EQ(HeardBy("Mover"), (Lines{"exit Near", "enter Far"}));
    // The full record also fixes the order within a pair: here the zone hears of it before the
    // mover does.
    EXPECT_EQ(heard, (Lines{"Near: exit Mover", "Mover: exit Near", "Far: enter Mover", "Mover: enter Far"}));
}

// A reaction inside the first callback the mover hears; two zones share one place, so the
// mover enters both in the same step and the second enter is still queued.
struct ReactionCase {
    // The three lists are what each object must have heard by the end, oldest first.
    const char* name;
    std::function<void(ContactLog& self, Collider2D& other)> react;
    Lines mover, zone1, zone2;
};
void PrintTo(const ReactionCase& c, std::ostream* out) { *out << c.name; }

class TriggerReactionTest : public ContactTest, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(TriggerReactionTest, LeavesNoFurtherCallbacksForWhatWentAway) {
    const ReactionCase& c = GetParam();
    MakeBox(world, "Zone1", {0, 0}, {2, 2}, true);
    MakeBox(world, "Zone2", {0, 0}, {2, 2}, true);
    SceneObject* mover = MakeBox(world, "Mover", {-5, 0});
    bool reacted = false;
    mover->GetComponent<ContactLog>()->react = [&](ContactLog& self, Collider2D& other) {
        // ContactLog calls react after every callback, so the flag limits the reaction to the
        // first one.
        if (!reacted) c.react(self, other);
        reacted = true;
    };

    // A Ref tests false once its object is gone, which a raw pointer cannot tell. The loop then
    // goes on stepping the world, so late callbacks would still be recorded.
    Ref<SceneObject> alive = mover;  // it may destroy itself
    for (int frame = 0; frame < 40; ++frame) {
        if (alive) alive->transform.Translate(0.25f, 0);
        headless.Frame();
    }

    EXPECT_EQ(HeardBy("Mover"), c.mover);
    EXPECT_EQ(HeardBy("Zone1"), c.zone1);
    EXPECT_EQ(HeardBy("Zone2"), c.zone2);
}

// Zone1 hears its enter before the mover reacts, so it has that line in every case. A mover that
// is disabled or hidden hears nothing more, yet both zones still get a matched enter and exit.
// When the mover destroys itself, Zone2's enter is still queued and is dropped, which leaves its
// list empty. When Zone1 is destroyed, the overlap with Zone2 runs its normal course.
INSTANTIATE_TEST_SUITE_P(
    Reactions, TriggerReactionTest,
    ::testing::Values(
        ReactionCase{"DisablesItsCollider",
                     [](ContactLog& self, Collider2D&) { self.GetComponent<Collider2D>()->SetEnabled(false); },
                     {"enter Zone1"}, {"enter Mover", "exit Mover"}, {"enter Mover", "exit Mover"}},
        ReactionCase{"HidesItsObject", [](ContactLog& self, Collider2D&) { self.Owner().SetActive(false); },
                     {"enter Zone1"}, {"enter Mover", "exit Mover"}, {"enter Mover", "exit Mover"}},
        // A destroyed partner cannot be named, so its overlaps end without a callback.
        ReactionCase{"DestroysItsObject", [](ContactLog& self, Collider2D&) { Destroy(&self.Owner()); },
                     {"enter Zone1"}, {"enter Mover"}, {}},
        ReactionCase{"DestroysTheOther", [](ContactLog&, Collider2D& other) { Destroy(other.gameObject()); },
                     {"enter Zone1", "enter Zone2", "exit Zone2"}, {"enter Mover"}, {"enter Mover", "exit Mover"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A box landing across two floor tiles touches both in one step.
struct LandingReaction {
    const char* name;
    std::function<void(ContactLog& self, Collider2D& other)> react;
    // 1 when the box loses its own collider at the first tile, 2 when it only destroys the tile
    // and can still hear the other one.
    std::size_t boxHears;
    bool tilesHearIt;  // false: a tile may miss it, depending on which side heard first
};
void PrintTo(const LandingReaction& c, std::ostream* out) { *out << c.name; }

class CollisionReactionTest : public ContactTest, public ::testing::WithParamInterface<LandingReaction> {};

TEST_P(CollisionReactionTest, HearsNothingMoreOnceItsColliderWentAway) {
    const LandingReaction& c = GetParam();
    // The tiles cover -2 to 0 and 0 to 2, and the box covers -1 to 1, so it lies half on each.
    MakeBox(world, "TileA", {-1, -1}, {2, 1});
    MakeBox(world, "TileB", {1, -1}, {2, 1});
    SceneObject* box = MakeBox(world, "Box", {0, 1}, {2, 1});
    // Keeps the box flat as it falls, so that it meets both tiles in the same step.
    box->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
    bool reacted = false;
    box->GetComponent<ContactLog>()->react = [&](ContactLog& self, Collider2D& other) {
        if (!reacted) c.react(self, other);
        reacted = true;
    };

    // The fall of 1 unit takes about 0.45 seconds, which leaves time for any stray callback to
    // arrive.
    headless.Run(2);

    // Compares only the number of lines, so the test does not depend on which tile is reported
    // first.
    EXPECT_EQ(HeardBy("Box").size(), c.boxHears);
    for (const char* tile : {"TileA", "TileB"}) {
        Lines lines = HeardBy(tile);
        if (c.tilesHearIt)
            EXPECT_EQ(lines, Lines{"collision Box"}) << tile;
        else
            EXPECT_LE(lines.size(), 1u) << tile;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, CollisionReactionTest,
    ::testing::Values(
        LandingReaction{"DisablesItsCollider",
                        [](ContactLog& self, Collider2D&) { self.GetComponent<Collider2D>()->SetEnabled(false); },
                        1, true},
        LandingReaction{"DestroysItsCollider",
                        [](ContactLog& self, Collider2D&) { Destroy(self.GetComponent<Collider2D>()); }, 1,
                        false},
        LandingReaction{"DestroysItsObject", [](ContactLog& self, Collider2D&) { Destroy(&self.Owner()); }, 1, false},
        LandingReaction{"DestroysTheOther", [](ContactLog&, Collider2D& other) { Destroy(other.gameObject()); },
                        2, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
