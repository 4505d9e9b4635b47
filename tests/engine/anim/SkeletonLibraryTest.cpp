/*
 * Checks how rig files turn into figures: what is reported for a broken or absent file, how a
 * component without a rig behaves, and what templates, added animation files and the shipped rigs
 * supply. Faulty rigs go through both Parse, which throws SkeletonError, and Load, which logs an
 * error and returns null. The skeleton root is static state shared by all tests: the fixture's
 * constructor points it at the fixture rigs and its destructor at the shipped ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/SkeletonLibrary.h"
#include "engine/content/TemplateLibrary.h"
#include "tests/engine/anim/SkeletonFixture.h"
#include "tests/support/LogCapture.h"

using namespace Vorlund::Engine;
using Vorlund::Testing::HeadlessWorld;
using Vorlund::Testing::LogCapture;
using Vorlund::Testing::SkeletonFixture;

namespace {

class SkeletonLibraryTest : public SkeletonFixture {};

TEST_F(SkeletonLibraryTest, MalformedFileNamesTheFileAndWhatIsWrong) {
    struct Case {
        const char* rig;
        const char* reason;
        const char* file = nullptr;  // the file at fault, when not the rig's own
    };
    // The reasons are matched as parts of the message, so the wording around them may change. Keys
    // are counted from 0: "rotate key 1" is the second key, and its 0.2 s has to come after the
    // first key's 0.5 s. Where a third value is given, the report must name that file inside the
    // rig's folder and not the rig's own.
    for (Case c : {Case{"broken_json", "not valid JSON"},
                   Case{"broken_number", "not valid JSON"},
                   Case{"broken_parent", "bone 'arm': parent 'ghost' is not a bone listed before it"},
                   Case{"broken_animation_bone", "animation 'wave', bone 'tail': no such bone"},
                   Case{"broken_key_order", "rotate key 1: time 0.2 does not come after the previous key's 0.5"},
                   Case{"broken_key_shape", "translate key 0: expected [time, x, y]"},
                   Case{"broken_shape", "part 'badge': unknown shape 'star'"},
                   Case{"broken_line_width", "part 'limb': a line part needs 'width'"},
                   Case{"broken_base_cycle", "is its own base"},
                   Case{"broken_duration", "animation 'late': a key at 1 s lies after the duration 0.5 s"},
                   Case{"broken_is_a_directory", "cannot be read (Is a directory)"},
                   Case{"broken_twice", "animation 'nod': already defined in", "broken_twice/again.json"},
                   Case{"broken_extra_key", "unknown key 'bones' (expected one of animations)", "broken_extra_key/bones.json"},
                   Case{"no_such_rig", "no such skeleton file"}}) {
        SCOPED_TRACE(c.rig);
        std::string file = c.file ? c.file : std::string(c.rig) + ".json";
        try {
            SkeletonLibrary::Parse(c.rig);
            // Reached only if Parse did not throw. ADD_FAILURE records that and goes on, so the
            // Load check and the remaining cases still run.
            ADD_FAILURE() << "parsed";
        } catch (const SkeletonError& e) {
            // Just the end of the path is compared, because its beginning depends on where the
            // fixtures lie.
            EXPECT_TRUE(e.File().ends_with(file)) << e.File();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        // Made after the Parse attempt, so it holds only what Load reports for the same fault.
        LogCapture log;
        EXPECT_EQ(SkeletonLibrary::Load(c.rig), nullptr);
        EXPECT_TRUE(log.Contains(LogType::Error, {file, c.reason})) << log.Dump();
    }
}

TEST_F(SkeletonLibraryTest, UnknownSkeletonLeavesAnEmptyComponentThatAcceptsEveryCall) {
    LogCapture log;
    // The failed load is logged, yet the component stays on its object, without a rig.
    SkeletonAnimation* figure = Figure("ghost");
    EXPECT_TRUE(log.Contains(LogType::Error, {"ghost.json", "no such skeleton file"})) << log.Dump();
    EXPECT_TRUE(figure->IsEmpty());

    // Starting, queueing and fading all give null on an empty component, and clearing does nothing
    // harmful, so a script can run its usual calls without asking first whether the rig loaded.
    auto entry = figure->State().SetAnimation(0, "walk", true);
    EXPECT_EQ(entry, nullptr);
    EXPECT_EQ(figure->State().AddAnimation(0, "walk", true, 0), nullptr);
    EXPECT_EQ(figure->State().SetEmptyAnimation(0, 0.2f), nullptr);
    EXPECT_EQ(figure->State().GetCurrent(0), nullptr);
    figure->State().ClearTracks();
    // The null entry from above is awaited as a script would do it, and the routine must still go
    // on.
    auto* waiter = AwaitDone(entry);
    world.RunFor(0.5);
    EXPECT_GE(waiter->resumedAt, 0);
    int parts = 0;
    figure->ForEachPart([&](const DrawPart&) { ++parts; });
    EXPECT_EQ(parts, 0);
    // Looking up a bone gives an empty result rather than failing.
    EXPECT_FALSE(figure->FindBone("head"));
}

TEST_F(SkeletonLibraryTest, TemplateFieldsChooseRigAnimationTimeScaleAndColour) {
    TemplateLibrary::SetRoot(HeadlessWorld::Fixtures("skeletons/templates"));
    Template* figureTemplate = TemplateLibrary::Load("Figure");
    ASSERT_NE(figureTemplate, nullptr);
    auto* figure = figureTemplate->Instantiate(world)->GetComponent<SkeletonAnimation>();
    ASSERT_NE(figure, nullptr);
    // The test has started nothing itself: the current entry comes from the template's fields
    // alone.
    auto current = figure->State().GetCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Name(), "raise");
    EXPECT_TRUE(current->Loop());
    EXPECT_FLOAT_EQ(figure->State().TimeScale(), 2);
    // 128 / 255 is about 0.502, a byte-sized alpha brought to the range 0 to 1.
    EXPECT_NEAR(figure->GetColor().a, 128 / 255.0f, 1e-6);
    // At time scale 2, 0.25 s of world time plays 0.5 s of "raise", which is half of its 90
    // degrees.
    world.RunFor(0.25);
    EXPECT_NEAR(Rotation(figure, "upper"), 45, 0.05);
}

// The rigs the game ships: they load, carry the animations scenes ask for, and stand about
// two world units tall on their origin.
// Scenes made apart add their animations to a rig in files of their own.
TEST_F(SkeletonLibraryTest, AnimationFilesBesideTheRigAddToIt) {
    LogCapture log;
    const SkeletonData* arm = SkeletonLibrary::Load("arm");
    ASSERT_NE(arm, nullptr) << log.Dump();
    // Both names are looked up in the same rig: an added file has to extend the set of animations,
    // not replace it.
    EXPECT_NE(arm->FindAnimation("wave"), nullptr);
    EXPECT_NE(arm->FindAnimation("raise"), nullptr);
}

TEST_F(SkeletonLibraryTest, ShippedRigsLoadWithTheirAnimations) {
    // Moves the root from the fixture rigs to the shipped ones. The fixture's destructor sets this
    // same root, so nothing needs putting back.
    SkeletonLibrary::SetRoot(HeadlessWorld::Resources("skeletons"));
    struct Case {
        const char* rig;
        std::vector<const char*> animations;
    };
    std::vector<Case> cases = {
        {"stickman", {"idle", "walk", "run", "death", "jump", "wave", "thinking", "stand 2", "head 2"}},
        {"police", {"idle", "walk", "run", "death", "wave", "police/police 9", "police/police 10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rig);
        LogCapture log;
        SkeletonAnimation* figure = Figure(c.rig);
        ASSERT_FALSE(figure->IsEmpty()) << log.Dump();
        for (const char* name : c.animations)
            EXPECT_NE(figure->State().SetAnimation(0, name, true), nullptr) << name;
        // The loop above leaves the last animation on track 0. Clearing it and ticking once brings
        // the figure to its rest pose, so the height below does not depend on an animation.
        figure->State().ClearTracks();
        world.Tick(World::FIXED_STEP);
        // Both start far beyond any sensible height on the wrong side, so the first point replaces
        // them, and a rig that draws nothing fails the checks below.
        float low = 1e9f, high = -1e9f;
        figure->ForEachPart([&](const DrawPart& p) {
            for (Vector2 q : p.points) {
                // The points are centres or centre lines, so the visible edge lies further out by
                // the radius and half the line width. A circle at y = 1.75 with radius 0.25 and no
                // line width reaches up to 2.0.
                low = std::min(low, q.y - p.radius - p.width / 2);
                high = std::max(high, q.y + p.radius + p.width / 2);
            }
        });
        // The feet must meet the ground closely, within 0.05, while the height may vary by 0.2
        // from rig to rig.
        EXPECT_NEAR(low, 0, 0.05);
        EXPECT_NEAR(high, 2, 0.2);
        EXPECT_TRUE(figure->FindBone("hand_front"));
    }
}

}  // namespace
