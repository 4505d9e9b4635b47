/*
 * Follows the introduction windows from typing through page turns to the signal that ends them,
 * along with the text cutting and step components they relate to. Time moves just by frames, so
 * the number of typed characters is exact. A page takes two taps, one to finish the typing and one
 * to turn, and the tests count on that. The profile starts fresh, so the prison introduction is
 * typed on its first opening and passed over on the second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/visual/Text.h"
#include "game/flow/Config.h"
#include "game/flow/IntroGameNext.h"
#include "game/flow/TypedPages.h"
#include "game/profile/UserProfile.h"
#include "tests/game/flow/IntroFixture.h"

namespace Vorlund::Brackwater::Testing {

namespace {

// Built in the format FlowSignals writes, so Heard can compare whole lines.
const std::string TYPING = "PlaySoundLoop(" + std::to_string(static_cast<int>(SOUND_TYPE::TYPING)) + ")";
const std::string CLICK = "PlaySoundAdditional(" + std::to_string(static_cast<int>(SOUND_TYPE::BUTTON_CLICK)) + ")";

class IntroTest : public IntroFixture {
protected:
    // Looks the text up in the current window each time. The reference belongs to that window, so
    // it must not be kept past its closing.
    const std::string& Shown() { return Stick::Navigator::CurrentWindow()->Find("Canvas/Page/Content")->GetComponent<Engine::Text>()->text; }
};

TEST_F(IntroTest, PagesAreTypedAtFifteenCharactersASecond) {
    ASSERT_NE(Open("IntroGame"), nullptr) << log.Dump();  // one frame typed
    const std::string& page = Config::INTRO_CHARACTER_STRING[0];
    EXPECT_TRUE(heard.Heard(TYPING));
    struct Case {
        int frames;  // since the window opened
        std::size_t characters;
    };
    // A character at once, then one more every 4 frames of 1/60 s.
    const Case cases[] = {{1, 1}, {4, 1}, {5, 2}, {60, 15}, {61, 16}, {120, 30}};
    // Open has already run the first frame. After n frames, 1 + (n - 1) / 4 characters show,
    // rounded down: 60 frames give 1 + 14 = 15, and 61 give 16.
    int run = 1;
    for (const Case& c : cases) {
        // The table counts from the opening, so just the difference is run: 3 frames, then 1, 55,
        // 1 and 59.
        headless.Frames(c.frames - run);
        run = c.frames;
        EXPECT_EQ(Shown(), page.substr(0, c.characters)) << c.frames << " frames";
    }
    EXPECT_FALSE(heard.Heard("StopSound"));
    // Long enough for the rest of the page, after which the sound has to stop without a tap.
    headless.Run(10);
    EXPECT_EQ(Shown(), page);
    EXPECT_TRUE(heard.Heard("StopSound")) << "the typing sound ends with the page";
}

TEST_F(IntroTest, ATapWhileTypingFinishesThePageAndTheNextTapTurnsIt) {
    Open("IntroGame");
    // Eleven frames in all show three characters, so the tap lands while the page is still being
    // typed.
    headless.Frames(10);
    Tap("Canvas/Background");
    EXPECT_EQ(Shown(), Config::INTRO_CHARACTER_STRING[0]);
    EXPECT_TRUE(heard.Heard("StopSound"));
    EXPECT_FALSE(heard.Heard(CLICK)) << "the background turns pages silently";
    heard.lines.clear();

    Tap("Canvas/Background");
    EXPECT_TRUE(heard.Heard(TYPING));
    // The tap's own frame has typed the start of the page; the bound leaves room for a few
    // characters but not for a finished page.
    EXPECT_LT(Shown().size(), 4u) << "the second page starts typing";
    // Finding the text at position 0 means that the page begins with it.
    EXPECT_EQ(Config::INTRO_CHARACTER_STRING[1].rfind(Shown(), 0), 0u);

    heard.lines.clear();
    // The second page is still being typed, so the button finishes it instead of turning, and
    // clicks all the same.
    Tap("Canvas/Page/NextButton");
    EXPECT_TRUE(heard.Heard(CLICK)) << "the next button clicks";
    EXPECT_EQ(Shown(), Config::INTRO_CHARACTER_STRING[1]);
}

TEST_F(IntroTest, ATapOnThePageItselfTurnsItAndThePageNumberFollows) {
    Open("IntroGame");
    auto number = [] { return Stick::Navigator::CurrentWindow()->Find("Canvas/Page/PageNumber")->GetComponent<Engine::Text>()->text; };
    EXPECT_EQ(number(), "1 / 4");
    // The page has barely begun, so this tap completes it and the number stays; the next one turns
    // the page.
    Tap("Canvas/Page");
    EXPECT_EQ(Shown(), Config::INTRO_CHARACTER_STRING[0]);
    Tap("Canvas/Page");
    EXPECT_EQ(number(), "2 / 4");
}

TEST_F(IntroTest, TheLastPageEndsEachIntroductionWhereItLeads) {
    struct Case {
        const char* window;
        std::size_t pages;
        const char* signal;
    };
    const Case cases[] = {{"IntroGame", Config::INTRO_CHARACTER_STRING.size(), "HomeSignal"},
                          {"IntroPrison", Config::INTRO_PRISON_STRING.size(), "FirstCaseSignal"}};
    for (const Case& c : cases) {
        heard.lines.clear();
        ASSERT_NE(Open(c.window), nullptr) << log.Dump();
        // With 4 pages, 7 taps finish four pages and turn three, which leaves the last one fully
        // shown. The eighth tap sends the signal.
        for (std::size_t i = 0; i < 2 * c.pages - 1; ++i) Tap("Canvas/Background");
        EXPECT_FALSE(heard.Heard(c.signal)) << c.window << ": the last page is showing";
        Tap("Canvas/Background");
        EXPECT_TRUE(heard.Heard(c.signal)) << c.window;
        Stick::Navigator::CloseCurrentWindow();
        headless.Frame();
    }
}

TEST_F(IntroTest, SkipLeavesAtOnceWithoutTheTypingSound) {
    Open("IntroGame");
    Tap("Canvas/SkipButton");
    ASSERT_TRUE(heard.Heard("HomeSignal"));
    // If the sound was not stopped, find returns end(), which does not come before the home line,
    // so the comparison fails in that case too.
    auto stop = std::find(heard.lines.begin(), heard.lines.end(), "StopSound");
    auto home = std::find(heard.lines.begin(), heard.lines.end(), "HomeSignal");
    EXPECT_LT(stop, home);
}

TEST_F(IntroTest, ThePrisonIntroductionIsTypedOnceThenTheMapOpensInstead) {
    ASSERT_FALSE(UserProfile::IsWatchIntroPrison());
    Open("IntroPrison");
    // The mark is set when the window opens, not when its last page is turned, so leaving early
    // also counts as having watched it.
    EXPECT_TRUE(UserProfile::IsWatchIntroPrison());
    EXPECT_FALSE(heard.Heard("OpenMapForIntro"));
    EXPECT_FALSE(Shown().empty());
    Stick::Navigator::CloseCurrentWindow();
    headless.Frame();

    heard.lines.clear();
    Open("IntroPrison");
    EXPECT_TRUE(heard.Heard("OpenMapForIntro"));
    EXPECT_FALSE(heard.Heard(TYPING));
    // Gives typing the time to begin, so an empty text shows that it was not started at all.
    headless.Run(1);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(IntroTest, TheCoinPanelHidesWhileAnIntroductionShows) {
    Open("IntroGame");
    EXPECT_TRUE(heard.Heard("HideCoinSignal"));
    EXPECT_FALSE(heard.Heard("ShowCoinSignal"));
    // Closing brings the coin panel back, without the last page having been reached.
    Stick::Navigator::CloseCurrentWindow();
    headless.Frame();
    EXPECT_TRUE(heard.Heard("ShowCoinSignal"));
}

TEST_F(IntroTest, TheBottleOnTheSeaAsksWhereAmI) {
    Open("IntroPrison");
    Engine::SceneObject* words = Stick::Navigator::CurrentWindow()->Find("Canvas/ArchiveText");
    ASSERT_NE(words, nullptr);
    // Find also returns an inactive object, so the pointer taken before the tap serves for the
    // checks after it.
    EXPECT_FALSE(words->ActiveSelf());
    Tap("Canvas/BottleTap");
    EXPECT_TRUE(UserProfile::IsArchivementGot(ARCHIVE_TYPE::WHERE_AM_I));
    EXPECT_TRUE(words->ActiveSelf());
    Tap("Canvas/ArchiveText");
    EXPECT_FALSE(words->ActiveSelf());
}

TEST(TypedPagesTest, TypingNeverCutsACharacterInTwo) {
    struct Case {
        const char* text;
        std::size_t count;
        const char* expected;
    };
    // The count is in characters, not bytes. In UTF-8 "è" takes two bytes, so 4 characters of
    // "Arsène" are 5 bytes, and cutting at 4 bytes would split it. A count past the end gives the
    // whole text.
    const Case cases[] = {{"Arsène", 3, "Ars"}, {"Arsène", 4, "Arsè"}, {"Arsène", 5, "Arsèn"},
                          {"Arsène", 9, "Arsène"}, {"", 2, ""}, {"ab", 0, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(TypedPages::FirstCharacters(c.text, c.count), c.expected) << c.text << " " << c.count;
    }
    EXPECT_EQ(TypedPages::CharacterCount("Arsène"), 6u);
}

TEST_F(IntroTest, StepsAreShownOneAtATimeAndTheLastGoesHome) {
    Engine::World& world = headless.world();
    Engine::SceneObject* root = world.CreateObject("Steps");
    auto* next = root->AddComponent<IntroGameNext>();
    // The steps are filled in before the first frame, in which the component shows the first one
    // and hides the others.
    for (int i = 0; i < 3; ++i) next->steps.emplace_back(world.CreateObject("Step" + std::to_string(i), root));
    headless.Frame();
    // Gives one digit per step, so "010" means that just the second is visible.
    auto shown = [&] {
        std::string s;
        for (auto& step : next->steps) s += step->ActiveSelf() ? "1" : "0";
        return s;
    };
    EXPECT_EQ(shown(), "100");
    next->Next();
    EXPECT_EQ(shown(), "010");
    next->Next();
    EXPECT_EQ(shown(), "001");
    EXPECT_FALSE(heard.Heard("HomeSignal"));
    // Past the last step there is nothing more to show: the signal goes out and the last step
    // stays visible.
    next->Next();
    EXPECT_TRUE(heard.Heard("HomeSignal"));
    EXPECT_EQ(shown(), "001");
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
