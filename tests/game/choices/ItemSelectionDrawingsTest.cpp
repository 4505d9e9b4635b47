#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/TemplateLibrary.h"
#include "engine/render/DrawingPreload.h"
#include "tests/support/HeadlessWorld.h"

namespace Vorlund::Brackwater {
namespace {

using Wanted = Engine::DrawingPreload::Wanted;

// The cards' pictures are set from their items when the cards wake, so only the card's own hook
// can say them: each at its picture's pixels (the card's part names the picture, the board scales it).
TEST(ItemSelectionDrawings, ABoardNamesEachCardsPictureAtThePixelsItIsShownAt) {
    Testing::HeadlessWorld headless{Testing::HeadlessWorld::Fixtures("render")};
    const Engine::Template* board = Engine::TemplateLibrary::Peek("Board");
    ASSERT_NE(board, nullptr);
    EXPECT_THAT(Engine::DrawingPreload::DrawingsOf(*board),
                ::testing::ElementsAre(Wanted{"items/hammer", 238, 188}, Wanted{"items/washer", 190, 150}));
}

}  // namespace
}  // namespace Vorlund::Brackwater
