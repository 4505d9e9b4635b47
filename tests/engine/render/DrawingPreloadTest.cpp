#include "engine/render/DrawingPreload.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/TemplateLibrary.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/render/RenderFixture.h"

namespace Vorlund::Engine {
namespace {

using Wanted = DrawingPreload::Wanted;

class DrawingPreloadTest : public ::testing::Test, public RenderTesting::RenderFixture {
protected:
    // Renders the window's drawings ahead as idle moments would, then opens it.
    SceneObject* OpenPreloaded(const char* name) {
        renderer.ExpectWindows({name});
        for (int moment = 0; moment < 1000 && !renderer.PreloadDone(); ++moment) {
            renderer.PreloadAhead();
            renderer.Textures().WaitForRenders();
        }
        EXPECT_TRUE(renderer.PreloadDone());
        return Open(name);
    }
};

TEST_F(DrawingPreloadTest, ADrawingIsWantedAtThePixelsItCoversThroughItsCameraOrCanvas) {
    const Template* window = TemplateLibrary::Load("Ahead");
    ASSERT_NE(window, nullptr);
    // 1280 pixels for 10 world units; the canvas's reference pixels are the screen's at 720 × 1280.
    // A pulsing picture is wanted at its largest too (named by the pulse, after the template's own).
    EXPECT_THAT(DrawingPreload::DrawingsOf(*window),
                ::testing::ElementsAre(Wanted{"scene/open-sea", 768, 480}, Wanted{"scene/brick-block", 166, 90},
                                       Wanted{"icons/star", 96, 96}, Wanted{"icons/play", 56, 56},
                                       Wanted{"items/washer", 188, 138}, Wanted{"icons/play", 70, 70}));
}

// A board shows later, as it does in a case; its cards' pictures are named by their own hook.
TEST_F(DrawingPreloadTest, AWindowOpenedAfterItsDrawingsWereRenderedAheadRendersNoneInItsFrames) {
    for (const char* name : {"Ahead", "Board"}) {
        SCOPED_TRACE(name);
        const std::size_t renders = renderer.Textures().FrameRenders(), waits = renderer.Textures().FrameWaits();
        SceneObject* window = OpenPreloaded(name);
        ASSERT_NE(window, nullptr);
        Draw();
        window->Find("Canvas/Board")->SetActive(true);
        Draw();
        EXPECT_EQ(renderer.Textures().FrameRenders(), renders);
        EXPECT_EQ(renderer.Textures().FrameWaits(), waits);
        headless.world().Destroy(window);
        headless.Frame();
    }
}

}  // namespace
}  // namespace Vorlund::Engine
