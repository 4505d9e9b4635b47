#include "game/economy/Map.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "framework/types/MapProperty.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace Vorlund::Brackwater {
namespace {

using Stick::Navigator;
using Stick::Signals;

struct MapExits {
    MapExits() {
        Signals::Get<FirstCaseSignal>().AddListener(this, &MapExits::First);
        Signals::Get<CloseMap>().AddListener(this, &MapExits::Close);
        Signals::Get<HideCoinSignal>().AddListener(this, &MapExits::HideCoin);
        Signals::Get<ShowCoinSignal>().AddListener(this, &MapExits::ShowCoin);
    }
    ~MapExits() {
        Signals::Get<FirstCaseSignal>().RemoveListener(this, &MapExits::First);
        Signals::Get<CloseMap>().RemoveListener(this, &MapExits::Close);
        Signals::Get<HideCoinSignal>().RemoveListener(this, &MapExits::HideCoin);
        Signals::Get<ShowCoinSignal>().RemoveListener(this, &MapExits::ShowCoin);
    }
    MapExits(const MapExits&) = delete;
    MapExits& operator=(const MapExits&) = delete;
    void First() { lines.push_back("first case"); }
    void Close() { lines.push_back("close"); }
    void HideCoin() { lines.push_back("hide coins"); }
    void ShowCoin() { lines.push_back("show coins"); }
    std::vector<std::string> lines;
};

class MapTest : public ::testing::Test {
protected:
    MapTest() {
        Engine::Prefs::Install(&store);
        recorder.Install();
    }
    ~MapTest() override { Engine::Prefs::Install(nullptr); }

    Map& Open(std::shared_ptr<Stick::VorProperty> properties) {
        Navigator::OpenPopup("Map", std::move(properties));
        headless.Frame();
        for (const auto& root : headless.world().Roots())
            if (root->name == "Map" && !root->IsDestroyed()) return *root->GetComponent<Map>();
        throw std::runtime_error("no map");
    }
    bool Shown(const Map& map, std::string_view path) { return map.Owner().Find(path)->ActiveSelf(); }

    Engine::KeyValueStore store;
    Testing::AnalyticsRecorder recorder;
    Testing::HeadlessWorld headless;
    Testing::LogCapture log;
    MapExits exits;
};

TEST_F(MapTest, TheIntroMapShowsTheCoverThatStartsTheFirstChapter) {
    Map& map = Open(std::make_shared<MapProperty>(true, "C0"));
    EXPECT_TRUE(map.IsSimpleVersion);
    EXPECT_TRUE(Shown(map, "Canvas/Cover"));
    EXPECT_TRUE(Shown(map, "Canvas/IntroBackground"));
    EXPECT_FALSE(Shown(map, "Canvas/ChapterView"));
    EXPECT_FALSE(Shown(map, "Canvas/MapBackground"));

    map.GoToFirstCase();
    EXPECT_THAT(exits.lines, ::testing::ElementsAre("hide coins", "first case"));
}

TEST_F(MapTest, TheChapterMapGoesBackWhenTheChapterIsTheOneThePlayerCameFrom) {
    Map& map = Open(std::make_shared<MapProperty>(false, "C1"));
    EXPECT_FALSE(map.IsSimpleVersion);
    EXPECT_EQ(map.startCaseIndex, "C1");
    EXPECT_TRUE(Shown(map, "Canvas/ChapterView"));
    EXPECT_FALSE(Shown(map, "Canvas/Cover"));

    map.Play();
    map.CloseMap();
    Navigator::CloseCurrentPopup();
    EXPECT_THAT(exits.lines, ::testing::ElementsAre("hide coins", "close", "close", "show coins"));
}

TEST_F(MapTest, WithoutPropertiesItIsTheIntroMap) {
    Map& map = Open(nullptr);
    EXPECT_TRUE(map.IsSimpleVersion);
    EXPECT_EQ(map.startCaseIndex, "C0");
    EXPECT_TRUE(Shown(map, "Canvas/Cover"));
}

}  // namespace
}  // namespace Vorlund::Brackwater
