#include <gtest/gtest.h>

#include "app/GameRunner.h"
#include "engine/platform/BackgroundWork.h"
#include "services/analytics/GameAnalytics.h"
#include "tests/support/MainThreadWork.h"
#include "tests/support/TempFolder.h"

namespace Vorlund::App {
namespace {

// The browser's driver: a start, one call from its frame callback per frame, a finish; no
// threads, so the background work runs in the frames' idle moments and in the waits.
TEST(GameRunnerFrames, TheBrowsersWayPlaysTheFramesAskedForWithTheWorkOnTheMainThread) {
    Testing::TempFolder data;
    Testing::MainThreadWork browserLike;
    Options options;
    options.headless = true;
    options.open = "Showcase";
    options.seconds = 0.5;
    options.dataDir = data.Path().string();
    GameRunner runner(options);

    ASSERT_TRUE(runner.Start());
    EXPECT_TRUE(Analytics::GameAnalytics::ReadyFlag());  // the start-up wait ran the chain
    int frames = 0;
    while (runner.Frame()) ++frames;
    EXPECT_EQ(frames, 30);
    EXPECT_FALSE(runner.Frame());
    EXPECT_EQ(runner.Finish(), 0);
    EXPECT_FALSE(runner.Frame());
    EXPECT_EQ(Engine::BackgroundWork::Queued(), 0u);
}

}  // namespace
}  // namespace Vorlund::App
