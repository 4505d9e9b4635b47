/*
 * Drives scene objects through a headless world frame by frame and checks which component
 * callbacks run, in what order and in which frame. The recording components append to one shared
 * event list, which the tests compare with the expected sequence. Creation, activation and
 * destruction act inside the call itself, while Start, Update and the freeing of memory need a
 * frame. The list outlives each test, so the fixture clears it before the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"

using namespace Vorlund::Engine;
using Vorlund::Testing::HeadlessWorld;

namespace {

std::vector<std::string> events;
std::string nextId = "r";  // the id the next recorder takes, before its Awake runs

class Recorder : public Component {
public:
    // Read from nextId at construction, so changing nextId afterwards does not rename a recorder
    // that already exists.
    std::string id = nextId;
    void Awake() override { events.push_back(id + ".Awake"); }
    void OnEnable() override { events.push_back(id + ".OnEnable"); }
    void Start() override { events.push_back(id + ".Start"); }
    void Update() override { events.push_back(id + ".Update"); }
    void OnDisable() override { events.push_back(id + ".OnDisable"); }
    void OnDestroy() override { events.push_back(id + ".OnDestroy"); }
};

// Tells when its memory is freed.
class FreedMark : public Component {
public:
    ~FreedMark() override { events.push_back("freed"); }
};

// Adds another recorder to a fresh object in its first Update.
class Spawner : public Component {
public:
    void Update() override {
        if (spawned) return;
        spawned = true;
        // Must be set before AddComponent, which constructs the recorder and runs its Awake; it is
        // put back afterwards so that later recorders are "r" again.
        nextId = "late";
        GetWorld()->CreateObject("late")->AddComponent<Recorder>();
        nextId = "r";
    }
    bool spawned = false;
};

class LifecycleTest : public ::testing::Test {
protected:
    // Runs after the fixture's world is built, so each test starts from an empty list whatever the
    // previous one left.
    void SetUp() override { events.clear(); }
    HeadlessWorld headless;
    // Declared after headless because its initializer uses it.
    World& world = headless.world();
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, ActiveObjectRunsAwakeEnableAtOnceAndStartBeforeFirstUpdate) {
    world.CreateObject("a")->AddComponent<Recorder>();
    EXPECT_EQ(events, (Events{"r.Awake", "r.OnEnable"}));
    // Two frames are needed to show that Start belongs to the first alone while Update comes in
    // both.
    headless.Frame();
    headless.Frame();
    EXPECT_EQ(events, (Events{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndNeverRepeatsAwakeOrStart) {
    SceneObject* o = world.CreateObject("a");
    o->SetActive(false);
    o->AddComponent<Recorder>();
    // A frame spent inactive must leave no trace, not even Awake, although the component is
    // already attached.
    headless.Frame();
    EXPECT_TRUE(events.empty());
    o->SetActive(true);
    headless.Frame();
    // The second round of hiding and showing brings OnDisable and OnEnable again, but the expected
    // list holds Awake and Start once.
    o->SetActive(false);
    headless.Frame();
    o->SetActive(true);
    headless.Frame();
    EXPECT_EQ(events, (Events{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.OnDisable", "r.OnEnable",
                              "r.Update"}));
}

TEST_F(LifecycleTest, ChildFollowsParentActivity) {
    SceneObject* parent = world.CreateObject("p");
    SceneObject* child = parent->CreateChild("c");
    child->AddComponent<Recorder>();
    parent->SetActive(false);
    // Hiding the parent leaves the child's own flag set; only its effective activity changes.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    // Start is still due here, and it is absent from the expected list because the child is hidden
    // for the only frame that runs.
    headless.Frame();
    parent->SetActive(true);
    EXPECT_EQ(events, (Events{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentMadeDuringUpdateStartsNextFrameBeforeItsUpdate) {
    world.CreateObject("s")->AddComponent<Spawner>();
    headless.Frame();
    // The late recorder is made while this frame's updates are running, so it gets its creation
    // callbacks at once but neither Start nor Update until the next frame.
    EXPECT_EQ(events, (Events{"late.Awake", "late.OnEnable"}));
    headless.Frame();
    EXPECT_EQ(events, (Events{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
}

TEST_F(LifecycleTest, DestroyMarksAtOnceAndFreesAtFrameEnd) {
    SceneObject* o = world.CreateObject("a");
    SceneObject* child = o->CreateChild("b");
    auto* r = child->AddComponent<Recorder>();
    headless.Frame();
    // Drops the creation and first frame events, leaving only what destruction adds.
    events.clear();
    Ref<SceneObject> ref(o);
    Ref<Recorder> componentRef(r);
    world.Destroy(o);
    // No frame has run since Destroy, yet both references already test false, including the one to
    // a component on the child.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(world.Find("a"), nullptr);
    EXPECT_EQ(events, (Events{"r.OnDisable", "r.OnDestroy"}));
    headless.Frame();  // no Update for the destroyed component
    EXPECT_EQ(events, (Events{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(world.ObjectCount(), 0u);
}

// Where frames have idle moments, what a step takes out of the scene (an object with its
// children, a component alone) is freed at the idle moment instead of the step's end.
TEST_F(LifecycleTest, WhatAStepTakesOutIsFreedAtItsEndOrAtIdle) {
    // Both passes use the same world, so each has to leave it empty for the next.
    for (const bool atIdle : {false, true}) {
        SCOPED_TRACE(atIdle ? "at idle" : "at the step's end");
        events.clear();
        world.FreeAtIdle(atIdle);
        SceneObject* o = world.CreateObject("a");
        o->CreateChild("b")->AddComponent<FreedMark>();
        SceneObject* keeper = world.CreateObject("keeper");
        auto* alone = keeper->AddComponent<FreedMark>();
        headless.Frame();
        world.Destroy(o);
        // Takes out the component alone; its object stays, which is why one object is still
        // counted below.
        world.Destroy(alone);
        headless.Frame();
        EXPECT_EQ(world.Find("a"), nullptr);
        EXPECT_EQ(world.ObjectCount(), 1u);
        EXPECT_TRUE(keeper->Components().empty());
        // With idle freeing the two marks are still in memory after the step; without it both are
        // already gone.
        EXPECT_EQ(events.size(), atIdle ? 0u : 2u);
        // Frees the two waiting marks in the idle pass and adds nothing in the other, so both
        // passes end with the same two events.
        world.FreeCollected();
        EXPECT_EQ(events, (Events{"freed", "freed"}));
        // A keeper left behind would make the second pass count two objects instead of one.
        world.Destroy(keeper);
        headless.Frame();
        world.FreeCollected();
    }
}

TEST_F(LifecycleTest, NeverActivatedComponentGetsNoDestroyCallback) {
    SceneObject* o = world.CreateObject("a");
    o->SetActive(false);
    o->AddComponent<Recorder>();
    // Awake never ran on this recorder, so destruction must not send it OnDisable or OnDestroy
    // either.
    world.Destroy(o);
    headless.Frame();
    EXPECT_TRUE(events.empty());
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateButKeepsAwake) {
    auto* r = world.CreateObject("a")->AddComponent<Recorder>();
    // Disabling comes after Awake and OnEnable but before the first frame, so Start waits for the
    // frame after the component is enabled again.
    r->SetEnabled(false);
    headless.Frame();
    r->SetEnabled(true);
    headless.Frame();
    EXPECT_EQ(events, (Events{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, FindByPathSeesOnlyLiveObjects) {
    SceneObject* root = world.CreateObject("Root");
    SceneObject* door = root->CreateChild("Doors")->CreateChild("Left");
    EXPECT_EQ(world.Find("Root/Doors/Left"), door);
    // A child search takes a path relative to the object, so the root's own name is left out.
    EXPECT_EQ(root->Find("Doors/Left"), door);
    door->SetActive(false);
    EXPECT_EQ(world.Find("Root/Doors/Left"), nullptr);  // the scene search skips inactive objects
    EXPECT_EQ(root->Find("Doors/Left"), door);          // a child search does not
    // No frame follows: the lookup must miss the object as soon as it is marked, before it is
    // freed.
    world.Destroy(door);
    EXPECT_EQ(root->Find("Doors/Left"), nullptr);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPosition) {
    SceneObject* a = world.CreateObject("a");
    a->transform.localPosition = {2, 1, 0};
    a->transform.localScale = {2, 2, 1};
    SceneObject* b = world.CreateObject("b");
    b->transform.localPosition = {5, 5, 0};
    b->SetParent(a);
    EXPECT_FLOAT_EQ(b->transform.Position().x, 5);
    EXPECT_FLOAT_EQ(b->transform.Position().y, 5);
    // The new local position undoes the parent's offset and scale: (5 - 2) / 2 = 1.5 for x.
    EXPECT_FLOAT_EQ(b->transform.localPosition.x, 1.5f);
}

}  // namespace
