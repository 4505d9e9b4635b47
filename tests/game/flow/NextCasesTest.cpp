#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/TemplateLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "game/economy/Map.h"
#include "game/flow/Config.h"
#include "game/flow/NextCases.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {
namespace {

struct NextRow {
    const char* window;
    std::vector<std::string> next;
};

// Shipped windows: a board, a jump, scenes that go on by themselves, the way in from Home, and
// the map, and a window that leads to no case of its own.
const NextRow NEXT_ROWS[] = {
    {"C0", {"C1", "C6", "C35", "C0.4", "Map"}},
    {"C0.4", {"0"}},
    {"C1", {"C1.0"}},
    {"C8", {"C8.1"}},
    {"Home", {"IntroPrison", "C0", "Map"}},
    {"IntroPrison", {"C0", "Map"}},
    {"Map", {}},  // a first start: no chapter open yet
    {"GameScene", {}},
};

TEST(NextCases, ListsWhereEachWindowLeads) {
    for (const NextRow& row : NEXT_ROWS) {
        SCOPED_TRACE(row.window);
        const auto window = Engine::TemplateLibrary::Parse(row.window)->Build();
        EXPECT_THAT(NextCases::After(*window), ::testing::ElementsAreArray(row.next));
    }
}

// A chapter picked on the map is foreseen: the one selected first, then the others the player reached.
TEST(NextCases, TheMapLeadsToTheChapterSelectedThenTheOtherOpenOnes) {
    Engine::KeyValueStore store;
    Engine::Prefs::Install(&store);
    for (const char* chapter : {"C0", "C1", "C6"}) UserProfile::Unlock(chapter);
    const auto window = Engine::TemplateLibrary::Parse(Config::MAP_CASE)->Build();
    window->GetComponent<Map>()->activeCaseIndex = "C6";
    EXPECT_THAT(NextCases::After(*window), ::testing::ElementsAre("C6", "C0", "C1"));
    Engine::Prefs::Install(nullptr);
}

}  // namespace
}  // namespace Vorlund::Brackwater
