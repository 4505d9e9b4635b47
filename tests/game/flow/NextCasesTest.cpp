#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/TemplateLibrary.h"
#include "engine/core/SceneObject.h"
#include "game/flow/NextCases.h"

namespace Vorlund::Brackwater {
namespace {

struct NextRow {
    const char* window;
    std::vector<std::string> next;
};

// Shipped windows: a board, a jump, scenes that go on by themselves, the way in from Home, and
// a window that leads to no case of its own.
const NextRow NEXT_ROWS[] = {
    {"C0", {"C1", "C6", "C35", "C0.4"}},
    {"C0.4", {"0"}},
    {"C1", {"C1.0"}},
    {"C8", {"C8.1"}},
    {"Home", {"IntroPrison", "C0"}},
    {"IntroPrison", {"C0"}},
    {"GameScene", {}},
};

TEST(NextCases, ListsWhereEachWindowLeads) {
    for (const NextRow& row : NEXT_ROWS) {
        SCOPED_TRACE(row.window);
        const auto window = Engine::TemplateLibrary::Parse(row.window)->Build();
        EXPECT_THAT(NextCases::After(*window), ::testing::ElementsAreArray(row.next));
    }
}

}  // namespace
}  // namespace Vorlund::Brackwater
