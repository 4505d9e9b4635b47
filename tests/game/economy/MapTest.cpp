/*
 * Opens the chapter map as a popup over a fresh in-memory store and checks statuses, prices,
 * titles, trail segments, payment by money or video, and pips. Tests tap chapters with Click and
 * call the map's own methods for its buttons. What the map asks of the game comes back as signals,
 * which MapExits writes down as lines in order of arrival. Those lines are checked together with
 * the profile, the recorded analytics and the ad service.
 */
#include "game/economy/Map.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/visual/Graphic.h"
#include "engine/visual/Image.h"
#include "engine/visual/Text.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "framework/types/MapProperty.h"
#include "game/economy/HintTextCom.h"
#include "game/economy/LineCom.h"
#include "game/economy/MapItem.h"
#include "game/economy/MapPip.h"
#include "game/flow/OutcomeCatalogue.h"
#include "game/profile/FoundOutcomes.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedAdService.h"

namespace Vorlund::Brackwater {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Stick::Navigator;
using Stick::Signals;

// What the map asks of the rest of the game.
struct MapExits {
    MapExits() {
        Signals::Get<FirstCaseSignal>().AddListener(this, &MapExits::First);
        Signals::Get<CloseMap>().AddListener(this, &MapExits::Close);
        Signals::Get<HideCoinSignal>().AddListener(this, &MapExits::HideCoin);
        Signals::Get<ShowCoinSignal>().AddListener(this, &MapExits::ShowCoin);
        Signals::Get<GetTheCaseFromMap>().AddListener(this, &MapExits::Jump);
        Signals::Get<LogAdPlace>().AddListener(this, &MapExits::AdPlace);
    }
    // Each listener added above is removed here; a signal added to one list needs its partner in
    // the other, or it would keep calling a destroyed object.
    ~MapExits() {
        Signals::Get<FirstCaseSignal>().RemoveListener(this, &MapExits::First);
        Signals::Get<CloseMap>().RemoveListener(this, &MapExits::Close);
        Signals::Get<HideCoinSignal>().RemoveListener(this, &MapExits::HideCoin);
        Signals::Get<ShowCoinSignal>().RemoveListener(this, &MapExits::ShowCoin);
        Signals::Get<GetTheCaseFromMap>().RemoveListener(this, &MapExits::Jump);
        Signals::Get<LogAdPlace>().RemoveListener(this, &MapExits::AdPlace);
    }
    // The signals know this object by its address. A copy would never be registered, yet its
    // destructor would still try to remove listeners.
    MapExits(const MapExits&) = delete;
    MapExits& operator=(const MapExits&) = delete;
    void First() { lines.push_back("first case"); }
    void Close() { lines.push_back("close"); }
    void HideCoin() { lines.push_back("hide coins"); }
    void ShowCoin() { lines.push_back("show coins"); }
    void Jump(const std::string& caseId) { lines.push_back("jump " + caseId); }
    void AdPlace(Analytics::AD_PLACE place) { lines.push_back("ad place " + std::to_string(static_cast<int>(place))); }
    std::vector<std::string> lines;
};

class MapTest : public ::testing::Test {
protected:
    // DynamicLineIndex is static and outlives a test, so it is cleared on both sides. A test that
    // needs a lit segment sets it before opening the map.
    MapTest() {
        Engine::Prefs::Install(&store);
        recorder.Install();
        UserProfile::DynamicLineIndex = 0;
    }
    ~MapTest() override {
        UserProfile::DynamicLineIndex = 0;
        Engine::Prefs::Install(nullptr);
    }

    Map& Open(std::shared_ptr<Stick::VorProperty> properties) {
        Navigator::OpenPopup("Map", std::move(properties));
        headless.Frame();
        // A map closed earlier may still be among the roots, so destroyed ones are passed over.
        // The result is also kept in the member, which Shown, Title, Price, Chapter and LineColor
        // read; they work only after a map was opened.
        for (const auto& root : headless.world().Roots())
            if (root->name == "Map" && !root->IsDestroyed()) return *(map = root->GetComponent<Map>());
        throw std::runtime_error("no map");
    }
    // The chapter map as the board of chapter `from` opens it, with these chapters reached.
    Map& OpenFrom(const std::string& from, std::initializer_list<const char*> unlocked) {
        // Chapters are unlocked first because the map works out their statuses as it opens.
        // Opening also sends a signal of its own, so the lines are cleared afterwards and a test
        // sees only what it caused.
        for (const char* chapter : unlocked) UserProfile::Unlock(chapter);
        Map& opened = Open(std::make_shared<MapProperty>(false, from));
        exits.lines.clear();
        return opened;
    }
    // Tells the object's own switch, whatever its parents are set to.
    bool Shown(std::string_view path) { return map->Owner().Find(path)->ActiveSelf(); }
    MapItem& Chapter(const std::string& id) {
        return *map->Owner().Find("Canvas/ChapterView/Chapters/" + id)->GetComponent<MapItem>();
    }
    std::string Title() { return map->caseName->text; }
    std::string Price() { return map->price->text; }
    Engine::Color LineColor(int index) {
        return map->Owner().Find("Canvas/ChapterView/Lines/Line" + std::to_string(index))->GetComponent<Engine::Graphic>()->color;
    }

    Engine::KeyValueStore store;
    Testing::AnalyticsRecorder recorder;
    Testing::HeadlessWorld headless;
    Testing::LogCapture log;
    Testing::ScriptedAdService ads;
    // Declared after the world, so it is destroyed first and stops listening before the world is
    // taken down.
    MapExits exits;
    Map* map = nullptr;
};

// --- The simple version -----------------------------------------------------------------------

TEST_F(MapTest, TheIntroMapShowsTheCoverThatStartsTheFirstChapter) {
    Open(std::make_shared<MapProperty>(true, "C0"));
    EXPECT_TRUE(map->IsSimpleVersion);
    EXPECT_TRUE(Shown("Canvas/Cover"));
    EXPECT_TRUE(Shown("Canvas/IntroBackground"));
    EXPECT_FALSE(Shown("Canvas/ChapterView"));
    EXPECT_FALSE(Shown("Canvas/MapBackground"));

    // The list was not cleared after opening, so the line about the coins comes first.
    map->GoToFirstCase();
    EXPECT_THAT(exits.lines, ElementsAre("hide coins", "first case"));
}

TEST_F(MapTest, WithoutPropertiesItIsTheIntroMap) {
    Open(nullptr);
    EXPECT_TRUE(map->IsSimpleVersion);
    EXPECT_EQ(map->startCaseIndex, "C0");
    EXPECT_TRUE(Shown("Canvas/Cover"));
}

// --- Statuses ---------------------------------------------------------------------------------

TEST_F(MapTest, ChaptersShowWhetherTheyAreReachedAndWhichOneThePlayerComesFrom) {
    OpenFrom("C1", {"C0", "C1", "C2"});
    EXPECT_TRUE(Shown("Canvas/ChapterView"));
    EXPECT_FALSE(Shown("Canvas/Cover"));
    // A status joins two facts, whether the chapter is selected and whether the player comes from
    // it. ACTIVE_START is both, ACTIVE only selected, UNLOCK_START only the start, UNLOCK neither,
    // and LOCK is a chapter not reached.
    EXPECT_EQ(Chapter("C1").status, MAP_ITEM_STATUS::ACTIVE_START);
    EXPECT_EQ(Chapter("C0").status, MAP_ITEM_STATUS::UNLOCK);
    EXPECT_EQ(Chapter("C2").status, MAP_ITEM_STATUS::UNLOCK);
    EXPECT_EQ(Chapter("C7").status, MAP_ITEM_STATUS::LOCK);
    // Staying in the start chapter costs nothing, whatever its casePrice says.
    EXPECT_EQ(map->curPrice, 0);
    EXPECT_EQ(Price(), "0");
    EXPECT_EQ(Title(), "The Cell Door");
    EXPECT_EQ(Chapter("C1").GetComponent<Engine::Image>()->sprite, map->activeStartSprite);
    // A locked chapter hides with the path that leads to it; a reached one shows its path.
    EXPECT_FALSE(Chapter("C7").Owner().ActiveSelf());
    EXPECT_FALSE(Chapter("C7").lines.front()->ActiveSelf());
    EXPECT_TRUE(Chapter("C2").lines.front()->ActiveSelf());

    Chapter("C2").Click();
    EXPECT_EQ(Chapter("C2").status, MAP_ITEM_STATUS::ACTIVE);
    // The start mark stays with C1 when the selection moves on, so the map still knows where the
    // player is.
    EXPECT_EQ(Chapter("C1").status, MAP_ITEM_STATUS::UNLOCK_START);
    EXPECT_EQ(Title(), "The Laundry");
    EXPECT_EQ(map->curPrice, Chapter("C2").casePrice);
    EXPECT_EQ(Price(), std::to_string(Chapter("C2").casePrice));
    EXPECT_EQ(map->backgroundRender->sprite, Chapter("C2").background);
    EXPECT_EQ(map->activeCaseIndex, "C2");
}

TEST_F(MapTest, ALockedChapterIgnoresTaps) {
    OpenFrom("C1", {"C0", "C1"});
    Chapter("C7").Click();
    EXPECT_EQ(map->activeCaseIndex, "C1");
    EXPECT_EQ(Chapter("C7").status, MAP_ITEM_STATUS::LOCK);
    EXPECT_EQ(Title(), "The Cell Door");
}

TEST_F(MapTest, AChapterIdTypedInOtherCaseStillSelectsButPlayComparesExactly) {
    // The lookup passes over both the lower case and the trailing space, and the selection then
    // takes the map's own spelling.
    OpenFrom("c1 ", {"C0", "C1"});
    EXPECT_EQ(Chapter("C1").status, MAP_ITEM_STATUS::ACTIVE_START);
    EXPECT_EQ(map->activeCaseIndex, "C1");
    UserProfile::SetMoney(0, false);
    map->Play();  // "C1" is not "c1": a jump, for the start chapter's price of nothing
    EXPECT_THAT(exits.lines, ElementsAre("jump C1"));
}

TEST_F(MapTest, TheSegmentOnTheWayLightsUpAndNamesTheTrip) {
    UserProfile::DynamicLineIndex = 2;  // the segment that leads to the third chapter, C1
    // C0.4 is not the id of a chapter on the map, so no chapter is selected and the title and
    // background of the trip can show.
    OpenFrom("C0.4", {"C0", "C35", "C1"});
    EXPECT_EQ(LineColor(2), LineCom::ON_THE_WAY);
    EXPECT_EQ(LineColor(1), LineCom::PLAIN);
    EXPECT_EQ(Title(), Map::ON_THE_WAY_TITLE);
    EXPECT_EQ(map->backgroundRender->sprite, map->defaultBackground);

    // A selected chapter's own title wins, also over a lit segment further down the trail.
    Chapter("C35").Click();
    EXPECT_EQ(Title(), "The Old Console");
}

TEST_F(MapTest, WithNoPlayerOnTheWayNoSegmentLightsUp) {
    // The fixture left DynamicLineIndex at 0, which lights neither of these segments.
    OpenFrom("C1", {"C0", "C35", "C1"});
    EXPECT_EQ(LineColor(1), LineCom::PLAIN);
    EXPECT_EQ(LineColor(2), LineCom::PLAIN);
    EXPECT_EQ(Title(), "The Cell Door");
}

// --- Buying a chapter ---------------------------------------------------------------------

TEST_F(MapTest, PlayingAnotherChapterChargesItsPriceAndJumps) {
    OpenFrom("C1", {"C0", "C1", "C2"});
    // Read from the item, so the test holds when prices change. With 7 more than the price in
    // hand, exactly 7 must be left.
    const int32_t price = Chapter("C2").casePrice;
    UserProfile::SetMoney(price + 7, false);
    Chapter("C2").Click();
    map->Play();
    EXPECT_EQ(UserProfile::GetMoney(), 7);
    EXPECT_THAT(exits.lines, ElementsAre("jump C2"));
    const auto economy = recorder.Events("economy");
    ASSERT_EQ(economy.size(), 1u);
    // Parameters are read by position: 1 holds the kind of spending and 2 the amount.
    EXPECT_EQ(std::get<int64_t>(economy[0].Parameters[1].Value), static_cast<int64_t>(Analytics::MONEY_TYPE::SPEND_MAP));
    EXPECT_EQ(std::get<int64_t>(economy[0].Parameters[2].Value), price);
}

TEST_F(MapTest, WithTooLittleMoneyNothingIsChargedAndTheHintSaysWhereToGetMore) {
    struct Case {
        int32_t spins;
        const std::string& hint;
    };
    // One coin short in both rounds. Without spins the hint names every way out; with 3 spins left
    // it speaks of money only.
    for (const Case& c : {Case{0, Config::OUT_SLECTION_ALL}, Case{3, Config::OUT_SELECTION_MONEY_ONLY}}) {
        SCOPED_TRACE(c.spins);
        OpenFrom("C1", {"C0", "C1", "C2"});
        UserProfile::SetSpin(c.spins);
        UserProfile::SetMoney(Chapter("C2").casePrice - 1, false);
        Chapter("C2").Click();
        map->Play();
        EXPECT_EQ(UserProfile::GetMoney(), Chapter("C2").casePrice - 1);
        EXPECT_THAT(exits.lines, IsEmpty());
        EXPECT_TRUE(recorder.Events("economy").empty());
        auto* hint = map->hintObject->GetComponent<HintTextCom>();
        EXPECT_TRUE(hint->IsRunning());
        EXPECT_EQ(map->hintObject->GetComponent<Engine::Text>()->text, c.hint);
        // Closed so that the next round opens a new map whose hint is not already running, as a
        // running one drops new messages.
        Navigator::CloseCurrentPopup();
        headless.Frame();
    }
}

TEST_F(MapTest, PlayingTheChapterThePlayerCameFromJustClosesTheMap) {
    OpenFrom("C1", {"C0", "C1", "C2"});
    UserProfile::SetMoney(0, false);
    Chapter("C2").Click();
    Chapter("C1").Click();  // back to where the player is
    map->Play();
    map->OpenVideo();
    // One close from Play and one from OpenVideo: both compare the selected chapter with the start
    // before they think of price or video.
    EXPECT_THAT(exits.lines, ElementsAre("close", "close"));
    EXPECT_TRUE(ads.ShownPlacements().empty());
    EXPECT_EQ(UserProfile::GetMoney(), 0);
}

TEST_F(MapTest, ClosingTheMapGivesTheMoneyDisplayBack) {
    // Open is used instead of OpenFrom to keep the line sent on opening, so the list shows the
    // coins hidden first and given back last.
    Open(std::make_shared<MapProperty>(false, "C1"));
    map->CloseMap();
    Navigator::CloseCurrentPopup();
    EXPECT_THAT(exits.lines, ElementsAre("hide coins", "close", "show coins"));
}

// --- By video -----------------------------------------------------------------------------

TEST_F(MapTest, AVideoJumpsToTheSelectedChapterForFree) {
    OpenFrom("C1", {"C0", "C1", "C2"});
    UserProfile::SetMoney(0, false);
    ads.SetRewardedVideoAvailable(true);
    Chapter("C2").Click();
    map->OpenVideo();
    EXPECT_THAT(ads.ShownPlacements(), ElementsAre("RewardedGoInMap"));
    // Only the ad place is reported so far; the jump waits for GoToMapCase. Clearing the lines
    // keeps the two stages apart.
    EXPECT_THAT(exits.lines, ElementsAre("ad place " + std::to_string(static_cast<int>(Analytics::AD_PLACE::GO_MAP))));
    exits.lines.clear();

    Signals::Get<GoToMapCase>().Dispatch();  // the controller, when the reward arrives
    EXPECT_THAT(exits.lines, ElementsAre("jump C2"));
    EXPECT_EQ(UserProfile::GetMoney(), 0);
}

TEST_F(MapTest, AVideoThatIsNotThereLeavesTheMapAsItIs) {
    OpenFrom("C1", {"C0", "C1", "C2"});
    Chapter("C2").Click();
    map->OpenVideo();
    EXPECT_TRUE(ads.ShownPlacements().empty());
    // Not even an ad place is reported. The hint panel differs here, as it reports its place also
    // without a video.
    EXPECT_THAT(exits.lines, IsEmpty());
    EXPECT_EQ(map->activeCaseIndex, "C2");
}

TEST_F(MapTest, AClosedMapNoLongerHearsTheVideoReward) {
    OpenFrom("C1", {"C0", "C1", "C2"});
    // With C2 selected, a map that still listened would answer the signal with a jump, so the
    // empty list means something.
    Chapter("C2").Click();
    Navigator::CloseCurrentPopup();
    headless.Frame();
    exits.lines.clear();
    Signals::Get<GoToMapCase>().Dispatch();
    EXPECT_THAT(exits.lines, IsEmpty());
}

// --- Pips of fails and endings found -------------------------------------------------------

// The shipped story's: a chapter's pip counts its fails and endings as the profile finds them,
// shows on reached chapters of the full map only, and goes with the rap sheet's switch.
TEST_F(MapTest, EachReachedChapterTellsHowManyOfItsFailsAndEndingsAreFound) {
    // Nothing is tied to particular story content: the test takes the first shipped ending and a
    // fail of the same chapter.
    const OutcomeCatalogue& story = OutcomeCatalogue::Shipped();
    ASSERT_FALSE(story.endings.empty());
    const OutcomeCatalogue::Ending& ending = story.endings.front();
    const std::string chapter = story.chapters.at(static_cast<std::size_t>(ending.chapter)).caseIndex;
    const OutcomeCatalogue::Count before = story.ChapterFound(chapter);
    // The chapter needs at least one ending and one fail, so a total of 1 could not carry this
    // test.
    ASSERT_GT(before.total, 1);
    const auto fail = std::find_if(story.fails.begin(), story.fails.end(),
                                   [&](const OutcomeCatalogue::Fail& f) { return f.chapter == ending.chapter; });
    ASSERT_NE(fail, story.fails.end());
    UserProfile::SetFailPassed(fail->caseId, fail->failCode);
    FoundOutcomes::MarkEndingFound(ending.caseId);

    OpenFrom("C0", {"C0", chapter.c_str()});
    const MapPip* pip = Chapter(chapter).pip.Get();
    ASSERT_NE(pip, nullptr);
    EXPECT_TRUE(pip->Owner().ActiveInHierarchy());
    // The store starts empty, so one fail and one ending make 2 found. The total was taken before
    // marking, since finding an outcome does not change it.
    EXPECT_EQ(pip->count->text, fmt::format("2/{}", before.total));
    EXPECT_EQ(Chapter("C2").pip.Get(), nullptr) << "a locked chapter";

    FoundOutcomes::SetRapSheetOn(false);
    // The open map takes up the switch only when it is updated. The pip is then hidden rather than
    // destroyed, so the pointer still serves.
    map->UpdateMap("C0");
    EXPECT_FALSE(pip->Owner().ActiveSelf());
}

TEST_F(MapTest, TheIntroMapHasNoPips) {
    Open(std::make_shared<MapProperty>(true, "C0"));
    // The chapter is found by path even though its view is hidden, so this checks the missing pip
    // and not a missing chapter.
    EXPECT_EQ(Chapter("C0").pip.Get(), nullptr);
}

}  // namespace
}  // namespace Vorlund::Brackwater
