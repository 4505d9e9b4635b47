/*
 * Checks how tweens, pauses and callbacks chained into a sequence play on a headless world that
 * the test steps by hand. At 60 frames a second each duration becomes a count of frames, so the
 * tests can look at the frame before an event and at the event's own frame. A sequence is built
 * first and starts with the next frame; from then on it drives the tweens it holds and refuses new
 * ones. Exact comparisons are used where a tween must land on its end value, and tolerances where
 * it is still under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

using namespace Vorlund::Engine;
using Vorlund::Testing::HeadlessWorld;
using Vorlund::Testing::LogCapture;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    // Must be declared first: world refers into it, and coin is created through world.
    HeadlessWorld headless;
    World& world = headless.world();
    SceneObject* coin = world.CreateObject("coin");
    Transform& t() { return coin->transform; }
    void Frames(int n) { headless.Frames(n); }
};

TEST_F(SequenceTest, CoinBurstMovesOutPausesAndLandsOnTheTargetInTheFrameItsTimeIsUp) {
    const Vector3 start{1, 1, 0}, burst{-1, -1, 0}, bank{3.3f, 5.7f, 0};
    t().SetPosition(start);
    // A completedFrame of 0 stands for not completed yet.
    std::uint64_t begin = world.FrameCount(), completedFrame = 0;
    Vector3 atCompletion;
    SequenceHandle sequence = Tween::Sequence();
    sequence.Append(Tween::Move(coin, burst, 0.3f)).AppendInterval(0.2f).Append(Tween::Move(coin, bank, 0.7f));
    sequence.OnComplete([&] {
        completedFrame = world.FrameCount();
        // Read inside the callback, to prove that the coin is already on its target when
        // OnComplete runs.
        atCompletion = t().Position();
    });

    // 0.3 s is 18 frames, so the first move is one frame short of its end.
    Frames(17);
    EXPECT_NE(t().Position(), burst);
    Frames(1);  // 0.3 s
    EXPECT_EQ(t().Position(), burst);
    Frames(12);  // 0.5 s: the pause is over, the second move has not begun to show
    EXPECT_EQ(t().Position(), burst);
    Frames(1);
    EXPECT_NE(t().Position(), burst);
    // 18 + 12 + 1 + 40 = 71 frames have now run, and 1.2 s is 72.
    Frames(40);  // one frame short of 1.2 s
    EXPECT_EQ(completedFrame, 0u);
    EXPECT_NE(t().Position(), bank);
    Frames(1);
    EXPECT_EQ(completedFrame, begin + 72);
    EXPECT_EQ(atCompletion, bank);
    EXPECT_FALSE(sequence.IsActive());
    Frames(5);
    EXPECT_EQ(t().Position(), bank);
}

TEST_F(SequenceTest, CallbacksFireOnceAsThePlayheadReachesThemAndJoinedTweensRunAlongside) {
    std::vector<std::string> calls;
    auto mark = [&](const char* what) {
        // The returned callback runs long after mark has returned, so it copies the pointer what,
        // which points to a literal, and refers to calls and world, which outlive the sequence.
        return [&calls, &world = world, what] { calls.push_back(what + std::string("@") + std::to_string(world.FrameCount())); };
    };
    // Join starts the scaling together with the move before it: x runs from 0 to 0.5 s, the scale
    // from 0 to 0.25 s, and y from 0.5 to 1 s.
    SequenceHandle sequence = Tween::Sequence();
    sequence.AppendCallback(mark("start"))
        .Append(Tween::LocalMoveX(coin, 2, 0.5f))
        .Join(Tween::Scale(coin, 2.0f, 0.25f))
        .AppendCallback(mark("middle"))
        .Append(Tween::LocalMoveY(coin, 1, 0.5f).OnComplete(mark("moved up")))
        .AppendCallback(mark("end"));
    sequence.OnComplete(mark("complete"));

    // 15 frames are 0.25 s: the joined scaling is done while the move along x is half way through
    // its time.
    Frames(15);
    EXPECT_EQ(t().localScale, (Vector3{2, 2, 2}));
    EXPECT_GT(t().localPosition.x, 0);
    EXPECT_LT(t().localPosition.x, 2);
    headless.Run(2);
    EXPECT_EQ(t().localPosition, (Vector3{2, 1, 0}));
    // In frame 60 the order counts too: the tween's own callback, then the callback appended after
    // it, then the sequence's completion.
    EXPECT_EQ(calls, (std::vector<std::string>{"start@1", "middle@30", "moved up@60", "end@60", "complete@60"}));
}

TEST_F(SequenceTest, LoopsReplayPassesAndFireCallbacksOnForwardPassesOnly) {
    // Two yoyo passes go 0 to 3 and back, so they end at 0 with one callback; a third pass runs
    // forward again, ending at 3 with two.
    struct Case {
        int loops;
        LoopType type;
        float endX;
        int callbacks;
    };
    for (Case c : {Case{2, LoopType::Restart, 3, 2}, Case{2, LoopType::Yoyo, 0, 1}, Case{3, LoopType::Yoyo, 3, 2}}) {
        SCOPED_TRACE(testing::Message() << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        t().localPosition = {0, 0, 0};
        int callbacks = 0;
        std::uint64_t begin = world.FrameCount(), ended = 0;
        SequenceHandle sequence = Tween::Sequence();
        sequence.Append(Tween::LocalMoveX(coin, 1, 0.5f))
            .AppendCallback([&] { ++callbacks; })
            .Append(Tween::LocalMoveX(coin, 3, 0.5f));
        sequence.SetLoops(c.loops, c.type).OnComplete([&] { ended = world.FrameCount(); });
        Frames(61);  // one frame into the second pass
        // One frame is 1/30 of a half-second move. Restarted, the first move has covered 1 -
        // (29/30)² = 0.0656. Played backwards, the second move stands at 29/30 of its time: 1 + 2
        // * (1 - (1/30)²) = 2.9978.
        EXPECT_NEAR(t().localPosition.x, c.type == LoopType::Restart ? 0.0656f : 2.9978f, 1e-3f);
        headless.Run(3.5);
        EXPECT_EQ(t().localPosition.x, c.endX);
        EXPECT_EQ(callbacks, c.callbacks);
        // Both moves together take 1 s, so a pass is 60 frames and no frame is lost between
        // passes.
        EXPECT_EQ(ended - begin, 60u * static_cast<unsigned>(c.loops));
    }
}

TEST_F(SequenceTest, EndlessSequenceKeepsSwingingUntilKilled) {
    // The pointing hand: 0.3 to the left in 0.4 s and back, over and over.
    t().localPosition = {0, 0, 0};
    SequenceHandle hand = Tween::Sequence();
    // The second move ends where the first began, so one pass joins the next without a jump.
    hand.Append(Tween::LocalMoveX(coin, -0.3f, 0.4f)).Append(Tween::LocalMoveX(coin, 0, 0.4f));
    hand.SetLoops(-1);
    for (int pass = 0; pass < 20; ++pass) {
        Frames(24);
        // 24 frames are 0.4 s. Comparing exactly in all 20 passes shows that no rounding error
        // builds up.
        EXPECT_EQ(t().localPosition.x, -0.3f) << pass;
        Frames(24);
        EXPECT_EQ(t().localPosition.x, 0) << pass;
    }
    EXPECT_TRUE(hand.IsPlaying());
    hand.Kill();
    Frames(10);
    EXPECT_FALSE(hand.IsActive());
    EXPECT_EQ(t().localPosition.x, 0);
}

TEST_F(SequenceTest, TweensInsideASequenceAreDrivenByIt) {
    TweenHandle move = Tween::LocalMoveX(coin, 1, 0.5f);
    SequenceHandle sequence = Tween::Sequence();
    sequence.AppendInterval(0.5f).Append(move);
    LogCapture log;
    move.Kill();
    // Must have no effect either: with a delay of 3 s the move could not have ended after the one
    // second run below.
    move.SetDelay(3);
    EXPECT_TRUE(log.Contains(LogType::Warning, {"Kill ignored", "sequence"})) << log.Dump();
    EXPECT_TRUE(move.IsActive());
    sequence.Pause();
    EXPECT_FALSE(move.IsPlaying());
    sequence.Play();
    headless.Run(1);
    EXPECT_EQ(t().localPosition.x, 1);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(SequenceTest, BuildingIsRefusedOnceItRunsOrWithTweensThatCannotJoin) {
    // build makes one forbidden call on a sequence that already holds a 0.2 s pause, and warning
    // is a piece of the log line it must cause.
    struct Case {
        const char* name;
        std::function<void(SequenceHandle&)> build;
        const char* warning;
    };
    const Case cases[] = {
        {"after its first frame",
         [this](SequenceHandle& s) {
             Frames(1);
             s.Append(Tween::LocalMoveX(coin, 5, 0.1f));
         },
         "the sequence has started"},
        {"a playing tween",
         [this](SequenceHandle& s) {
             TweenHandle playing = Tween::LocalMoveX(coin, 5, 0.1f);
             s.Pause();  // a paused sequence has not started and may still be built
             Frames(1);
             s.Append(playing);
             s.Play();
         },
         "playing already"},
        {"a tween of another sequence",
         [this](SequenceHandle& s) {
             TweenHandle taken = Tween::LocalMoveX(coin, 5, 0.1f);
             // The handle of this second sequence is dropped at once, but the sequence lives on
             // and keeps the tween.
             Tween::Sequence().Append(taken);
             s.Append(taken);
         },
         "in a sequence already"},
        {"a sequence", [](SequenceHandle& s) { s.Append(Tween::Sequence()); }, "a sequence cannot go into a sequence"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t().localPosition.x = 0;
        SequenceHandle sequence = Tween::Sequence();
        sequence.AppendInterval(0.2f);
        LogCapture log;
        c.build(sequence);
        EXPECT_TRUE(log.Contains(LogType::Warning, {c.warning})) << log.Dump();
        bool completed = false;
        sequence.OnComplete([&] { completed = true; });
        headless.Run(0.3);
        EXPECT_TRUE(completed);  // the sequence still plays what it had
    }
}

}  // namespace
