/*
 * Checks point queries and collider bounds against a fixed set of shapes, and that body and
 * collider settings written in a JSON template reach the components. NamesAt turns a query result
 * into object names in the order returned, so each comparison covers the order too. No test here
 * steps the world, so the answers have to come from the transforms and flags as they stand at the
 * moment of asking.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/content/TemplateLibrary.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace Vorlund::Engine;
using namespace Vorlund::Testing;

namespace {

using Names = std::vector<std::string>;

Names NamesAt(Vector2 point) {
    Names names;
    for (Collider2D* c : Physics2D::OverlapPointAll(point)) names.push_back(c->Owner().name);
    return names;
}

// Shapes of every kind, scaled, rotated, and some that must not be found.
class OverlapPointTest : public PhysicsTest {
protected:
    void SetUp() override {
        // The override hides the base version, which has to be called for the record to be
        // cleared.
        PhysicsTest::SetUp();
        MakeBox(world, "Box", {0, 0}, {2, 2});
        MakeBox(world, "Zone", {0, 0}, {1, 1}, true);
        SceneObject* circle = world.CreateObject("Circle");
        circle->transform.SetPosition({5, 0});
        circle->AddComponent<CircleCollider2D>()->SetRadius(1);
        SceneObject* big = world.CreateObject("Big");
        // Set before the child is made. MakeBox places the child in world space at the same point,
        // so later changes of Big's scale grow it around (0, 5) without shifting it.
        big->transform.localScale = {2, 2, 1};
        big->transform.SetPosition({0, 5});
        MakeBox(world, "Scaled", {0, 5}, {1, 1}, false, big);  // 2 x 2 in the world
        SceneObject* turned = MakeBox(world, "Turned", {10, 0}, {4, 0.5f});
        turned->transform.SetRotation(90);  // 0.5 wide, 4 high
        // This and the hidden box share the origin with Box and Zone, so a query that ignored
        // either flag would return an extra name there.
        MakeBox(world, "Disabled", {0, 0})->GetComponent<Collider2D>()->SetEnabled(false);
        MakeBox(world, "Hidden", {0, 0})->SetActive(false);
    }
};

struct PointCase {
    Vector2 point;
    Names found;
};

TEST_F(OverlapPointTest, FindsEnabledCollidersUnderThePointOldestFirst) {
    // Points sit just inside or outside an edge. At (5.8, 0.8) the squared distance from the
    // circle's centre is 0.64 + 0.64 = 1.28, more than the radius squared. (0.9, 5.9) is a hit
    // only at the doubled size, and (11, 0) would lie inside Turned if its rotation were ignored.
    const PointCase cases[] = {
        {{0, 0}, {"Box", "Zone"}},   {{0.9f, -0.9f}, {"Box"}},  {{1.1f, 0}, {}},
        {{5, 0.95f}, {"Circle"}},    {{5.8f, 0.8f}, {}},        // inside the circle's box, outside the circle
        {{0.9f, 5.9f}, {"Scaled"}},  {{1.1f, 5}, {}},
        {{10, 1.9f}, {"Turned"}},    {{11, 0}, {}},
    };
    for (const PointCase& c : cases)
        EXPECT_EQ(NamesAt(c.point), c.found) << "at (" << c.point.x << ", " << c.point.y << ")";
    // The single-result query returns the first of the list, the oldest collider, and null where
    // there is none.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->Owner().name, "Box");
    EXPECT_EQ(Physics2D::OverlapPoint({1.1f, 0}), nullptr);
}

TEST_F(OverlapPointTest, SeesScriptMovesAndScaleChangesBeforeTheNextStep) {
    world.Find("Box")->transform.SetPosition({20, 0});
    world.Find("Big")->transform.localScale = {4, 4, 1};
    EXPECT_EQ(NamesAt({20.9f, 0}), Names{"Box"});
    // Half of Zone's width is 0.5, so this point is right on its edge, and the edge counts as
    // inside.
    EXPECT_EQ(NamesAt({0.5f, 0}), Names{"Zone"});
    EXPECT_EQ(NamesAt({1.9f, 5}), Names{"Scaled"});  // Big's position stays, its child grows to 4 x 4
}

TEST_F(OverlapPointTest, BoundsFollowScaleAndRotation) {
    struct BoundsCase {
        const char* name;
        Bounds2D expected;
    };
    // World-space boxes along the axes. Turned is 4 by 0.5 at 90 degrees, so it reaches 0.25 to
    // each side of x = 10 and 2 up and down.
    const BoundsCase cases[] = {
        {"Box", {{-1, -1}, {1, 1}}},
        {"Circle", {{4, -1}, {6, 1}}},
        {"Big/Scaled", {{-1, 4}, {1, 6}}},
        {"Turned", {{9.75f, -2}, {10.25f, 2}}},
    };
    for (const BoundsCase& c : cases) {
        Bounds2D b = world.Find(c.name)->GetComponent<Collider2D>()->Bounds();
        EXPECT_NEAR(b.min.x, c.expected.min.x, 1e-4f) << c.name;
        EXPECT_NEAR(b.min.y, c.expected.min.y, 1e-4f) << c.name;
        EXPECT_NEAR(b.max.x, c.expected.max.x, 1e-4f) << c.name;
        EXPECT_NEAR(b.max.y, c.expected.max.y, 1e-4f) << c.name;
    }
}

TEST(PhysicsTemplateTest, TemplatesSetBodyAndColliderFields) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tollybrook-physics-templates-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the template is loaded.
    std::ofstream(folder / "Figure.json") << R"({ "name": "Figure", "components": [
        { "type": "Rigidbody2D", "bodyType": 1, "gravityScale": 3, "mass": 2, "freezeRotation": true },
        { "type": "BoxCollider2D", "size": [2, 4], "offset": [0, 1], "isTrigger": true },
        { "type": "CircleCollider2D", "radius": 0.25 } ] })";
    HeadlessWorld headless(folder);
    Template* figure = TemplateLibrary::Load("Figure");
    ASSERT_NE(figure, nullptr);
    SceneObject* object = figure->Instantiate(headless.world());
    std::filesystem::remove_all(folder);
    ASSERT_NE(object, nullptr);

    auto* body = object->GetComponent<Rigidbody2D>();
    EXPECT_EQ(body->BodyType(), BODY_TYPE::KINEMATIC);
    EXPECT_EQ(body->GravityScale(), 3.0f);
    EXPECT_EQ(body->Mass(), 2.0f);
    EXPECT_TRUE(body->FreezeRotation());
    auto* box = object->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->Size(), (Vector2{2, 4}));
    EXPECT_EQ(box->Offset(), (Vector2{0, 1}));
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(object->GetComponent<CircleCollider2D>()->Radius(), 0.25f);
    // Height 4 around an offset of 1 spans -1 to 3. Without the offset the box would end at 2, and
    // the circle of radius 0.25 does not reach this far, so the hit proves the offset box.
    EXPECT_EQ(NamesAt({0, 2.9f}), Names{"Figure"});  // the offset box, on the kinematic body
}

}  // namespace
