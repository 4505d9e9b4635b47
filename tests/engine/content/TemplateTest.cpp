/*
 * Checks how JSON templates become live objects in a world, and how faulty ones are refused. The
 * Probe component binds one field of each kind the tests need, so a fixture file can fill it and
 * the test can read the values back after Instantiate. The tests go from loading to instantiating
 * to inspecting the copy: references, includes, callbacks, independence of copies. The broken
 * fixtures are run both through Load, which logs and returns null, and through Parse, which
 * throws. Loaded templates are shared through the library's cache, so a test that changes one has
 * to put it back.
 */
#include <gtest/gtest.h>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

using namespace Vorlund::Engine;
using Vorlund::Testing::HeadlessWorld;
using Vorlund::Testing::LogCapture;

namespace {

// A plain struct with a Bind of its own can be an element of a bound list. An unknown key inside
// such an element is reported under the name of the outer field, as the NestedField case expects.
struct Level {
    int count = 0;
    std::string description;
    void Bind(Binder& b) {
        b.Field("count", count);
        b.Field("description", description);
    }
};

// The strings given to Field and Method are the names that template files use, so renaming one
// breaks the fixtures even though the code still compiles. Ping is bound as a method so that
// callbacks in a template can name it, and awoken records whether Awake has run.
class Probe : public Component {
public:
    int count = 0;
    float speed = 0;
    std::string label;
    Vector3 offset;
    Color tint;
    Ref<SceneObject> target;
    Ref<Probe> peer;
    std::vector<int> numbers;
    std::vector<Level> levels;
    Callbacks onClick;
    int pings = 0;
    bool awoken = false;

    void Ping() { ++pings; }
    void Awake() override { awoken = true; }
    void Bind(Binder& b) override {
        b.Field("count", count);
        b.Field("speed", speed);
        b.Field("label", label);
        b.Field("offset", offset);
        b.Field("tint", tint);
        b.Field("target", target);
        b.Field("peer", peer);
        b.Field("numbers", numbers);
        b.Field("levels", levels);
        b.Field("onClick", onClick);
        b.Method("Ping", &Probe::Ping);
    }
};
TOLLYBROOK_COMPONENT(Probe);

class TemplateTest : public ::testing::Test {
protected:
    HeadlessWorld headless{HeadlessWorld::Fixtures("templates")};
    // Bound to a member of headless, so it has to be declared after it: members are initialised in
    // the order of declaration.
    World& world = headless.world();
};

TEST_F(TemplateTest, InstantiatesFieldsReferencesIncludesAndCallbacks) {
    Template* t = TemplateLibrary::Load("Good");
    ASSERT_NE(t, nullptr);
    SceneObject* root = t->Instantiate(world);
    ASSERT_NE(root, nullptr);
    auto* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(root->tag, "window");
    EXPECT_EQ(probe->count, 3);
    EXPECT_FLOAT_EQ(probe->speed, 1.5f);
    EXPECT_EQ(probe->offset, (Vector3{1, 2, 0}));
    // Colours are written with 8 bits per channel and stored as fractions: 128 becomes 128 / 255,
    // about 0.502.
    EXPECT_NEAR(probe->tint.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(probe->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(probe->target.Get(), root->Find("Doors/Left"));
    ASSERT_TRUE(probe->peer);
    EXPECT_EQ(probe->peer->label, "right");
    EXPECT_FALSE(probe->peer->awoken);  // its object is inactive
    EXPECT_EQ(probe->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(probe->levels.size(), 1u);
    EXPECT_EQ(probe->levels[0].description, "five");

    // The include keeps its own references and takes the overrides written beside it, whose
    // references name objects of the including template.
    SceneObject* gate = root->Find("FrontGate");
    ASSERT_NE(gate, nullptr);
    EXPECT_FLOAT_EQ(gate->transform.localPosition.y, -2);
    auto* gateProbe = gate->GetComponent<Probe>();
    EXPECT_EQ(gateProbe->label, "gate");
    EXPECT_EQ(gateProbe->count, 7);
    EXPECT_EQ(gateProbe->target.Get(), gate->Find("Hinge"));
    // The override beside the include names an object of the outer template, so the gate ends up
    // with the same peer as the root's probe and not with something inside the gate part.
    EXPECT_EQ(gateProbe->peer.Get(), probe->peer.Get());

    probe->onClick.Invoke();
    // One Invoke runs both bound calls, one on the peer and one on the probe itself. The peer is
    // reached although its object is inactive.
    EXPECT_EQ(probe->peer->pings, 1);
    EXPECT_EQ(probe->pings, 1);
}

// A template whose root is an include: references of the part and of the template itself
// resolve from the same object, also where that template is included in turn.
TEST_F(TemplateTest, ARootThatIsAnIncludeResolvesThePartsReferencesAndItsOwn) {
    for (const char* name : {"parts/Door", "Hall"}) {
        SCOPED_TRACE(name);
        Template* t = TemplateLibrary::Load(name);
        ASSERT_NE(t, nullptr);
        SceneObject* root = t->Instantiate(world);
        ASSERT_NE(root, nullptr);
        // The door is the root when its own file is loaded and a child named EastDoor when Hall
        // includes it. The same checks then run on both, so its references must resolve alike in
        // either place.
        SceneObject* door = root->name == "Door" ? root : root->Find("EastDoor");
        ASSERT_NE(door, nullptr);
        auto* probe = door->GetComponent<Probe>();
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->label, "gate");
        EXPECT_EQ(probe->count, 2);
        EXPECT_EQ(probe->target.Get(), door->Find("Hinge"));
        ASSERT_TRUE(probe->peer);
        EXPECT_EQ(probe->peer->label, "knob");
    }
}

TEST_F(TemplateTest, CopiesOfAnInactiveTemplateStartInactiveAndAreIndependent) {
    Template* t = TemplateLibrary::Load("Good");
    ASSERT_NE(t, nullptr);
    // This changes the shared template, not a copy. It is set active again at the end, because a
    // later Load can return the same cached object.
    t->SetActive(false);
    SceneObject* a = t->Instantiate(world);
    SceneObject* b = t->Instantiate(world);
    EXPECT_FALSE(a->ActiveSelf());
    // Awake waits for the first activation: it has not run on the inactive copy and runs when
    // SetActive(true) is called below.
    EXPECT_FALSE(a->GetComponent<Probe>()->awoken);
    // The change to one copy must not show in the other, which still holds the 3 from the file.
    a->GetComponent<Probe>()->count = 99;
    EXPECT_EQ(b->GetComponent<Probe>()->count, 3);
    a->SetActive(true);
    EXPECT_TRUE(a->GetComponent<Probe>()->awoken);
    t->SetActive(true);
}

struct BrokenCase {
    const char* name;
    const char* path;
    const char* reason;
};

class BrokenTemplateTest : public TemplateTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTemplateTest, IsRejectedNamingFilePathAndReason) {
    const BrokenCase& c = GetParam();
    LogCapture log;
    // Load does not throw: it returns null and logs one line that must hold the file, the path
    // inside it and the reason together. Parse is then called on the same file, since its
    // exception gives path and reason separately.
    EXPECT_EQ(TemplateLibrary::Load(std::string("broken/") + c.name), nullptr);
    std::string file = std::string("broken/") + c.name + ".json";
    EXPECT_TRUE(log.Contains(LogType::Error, {file, c.path, c.reason})) << log.Dump();
    try {
        TemplateLibrary::Parse(std::string("broken/") + c.name);
        // Reached only if Parse returns normally. Without it, a broken file that parsed would pass
        // this half of the test unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const TemplateError& e) {
        EXPECT_NE(e.Path().find(c.path), std::string::npos) << e.what();
        EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
    }
}

// The function at the end makes each case's name part of its test name, so a failure shows which
// fixture it was. gtest requires these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenTemplateTest,
    ::testing::Values(BrokenCase{"UnknownType", "Root/Box", "unknown component type 'NoSuchThing'"},
                      BrokenCase{"UnknownField", "Root/Box", "unknown field 'colr'"},
                      BrokenCase{"WrongType", "Root/Box", "field 'count': expected an integer, got a text"},
                      BrokenCase{"Dangling", "Root/Box", "dangling reference '@Doors/Missing'"},
                      BrokenCase{"MissingInclude", "Root/Box", "missing include 'parts/Nowhere'"},
                      BrokenCase{"NotJson", "", "not valid JSON"},
                      BrokenCase{"HugeNumber", "", "not valid JSON"},
                      BrokenCase{"SelfInclude", "", "includes itself"},
                      BrokenCase{"BadCallback", "Root", "has no operation 'Vanish'"},
                      BrokenCase{"NestedField", "Root", "field 'levels': unknown field 'reward'"},
                      BrokenCase{"DeepChildren", "Root/Box/Box/Box", "nested deeper than 64 levels"},
                      BrokenCase{"ParticleFlood", "Root/Sparks", "field 'emissionRate': 1e+30 is out of range"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateTest, MissingTemplateIsAWarningAndUnsafeNamesNeverLeaveTheFolder) {
    LogCapture log;
    EXPECT_EQ(TemplateLibrary::Load("NoSuchWindow"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, {"NoSuchWindow"}));
    // With the root in a folder named templates, this path leads back to the Good file that other
    // tests load. It must be refused because of the name itself, not because nothing is there.
    EXPECT_FALSE(TemplateLibrary::Exists("../templates/Good"));
    EXPECT_FALSE(TemplateLibrary::Exists("/etc/passwd"));
    EXPECT_EQ(TemplateLibrary::Load("../templates/Good"), nullptr);
}

TEST_F(TemplateTest, EveryShippedTemplateLoads) {
    // Replaces the fixture folder that headless was set up with, so that AllNames lists the
    // shipped templates.
    TemplateLibrary::SetRoot(HeadlessWorld::Resources("templates"));
    LogCapture log;
    // EXPECT rather than ASSERT, so one bad template does not hide the ones after it. The empty
    // log checked below also catches templates that load but leave a warning.
    for (const auto& name : TemplateLibrary::AllNames()) EXPECT_NE(TemplateLibrary::Load(name), nullptr) << name;
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

}  // namespace
