/*
 * Tests the rap sheet, a paged popup of the fails a player has found, and the catalogue behind it.
 * Page tests record fails in the profile, open the popup, swap in a small hand-made story and read
 * the cards; later tests ask that catalogue for counts or check the shipped story, which is read
 * once per process. The profile stores pairs of case and fail code, and the catalogue decides
 * which of them count and in what chapter they belong. The last test covers the settings switch
 * and needs no popup.
 */
#include "game/choices/RapSheet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <utility>

#include "engine/content/TemplateLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/visual/Text.h"
#include "framework/navigation/Navigator.h"
#include "game/audio/RapSheetSetting.h"
#include "game/choices/RapSheetCard.h"
#include "game/choices/RapSheetEntry.h"
#include "game/flow/Config.h"
#include "game/flow/OutcomeCatalogue.h"
#include "game/profile/FoundOutcomes.h"
#include "game/profile/UserProfile.h"
#include "tests/game/economy/EconomyFixture.h"

namespace Vorlund::Brackwater {
namespace {

using Engine::SceneObject;

// Two chapters, the second not reached, and a fail no chapter leads to.
OutcomeCatalogue SmallStory() {
    OutcomeCatalogue story;
    story.chapters = {{"C0", "The Cell"}, {"C35", "The Old Console"}};
    // The last value is an index into chapters, so the fails of C0.4 belong to The Cell. The third
    // is a caption key, empty where a fail has none. There are seven fails, one more than a page
    // holds.
    story.fails = {{"C0", "pol", "CASE1_CAPTION", 0},      {"C0", "smk", "CASE5_CAPTION", 0},
                   {"C0.4", "rat", "", 0},                 {"C0.4", "fall", "CASE1_CAPTION", 0},
                   {"C35", "mario", "CASE1_CAPTION", 1},  {"C35", "shot", "CASE5_CAPTION", 1},
                   {"X1", "lost", "", OutcomeCatalogue::NO_CHAPTER}};
    story.endings = {{"C35", 1}};
    return story;
}

class RapSheetTest : public EconomyFixture {
protected:
    // Only C0 is unlocked, which is what leaves the second chapter not reached.
    RapSheetTest() { UserProfile::Unlock("C0"); }

    RapSheet& Open() {
        Stick::Navigator::OpenPopup(Config::RAP_SHEET_CASE);
        // The popup has to exist before it can be found, and only then can it be handed the small
        // story.
        Frame();
        sheet = world().Find(Config::RAP_SHEET_CASE)->GetComponent<RapSheet>();
        sheet->UseCatalogue(story);
        return *sheet;
    }
    RapSheetCard& Card(int slot) { return *sheet->cards.at(static_cast<std::size_t>(slot)); }
    std::string CaptionOf(int slot) { return Card(slot).caption->text; }
    std::string SceneOf(int slot) { return Card(slot).scene->text; }
    bool Found(int slot) { return Card(slot).mugshot->ActiveSelf() && !Card(slot).silhouette->ActiveSelf(); }

    OutcomeCatalogue story = SmallStory();
    RapSheet* sheet = nullptr;
};

TEST_F(RapSheetTest, FoundFailsShowTheirCaptionAndSceneMissingOnesWhereToLook) {
    UserProfile::SetFailPassed("C0", "pol");
    UserProfile::SetFailPassed("C0.4", "rat");
    UserProfile::SetFailPassed("C35", "shot");
    UserProfile::SetFailPassed("Q3", "gun");  // a fail the catalogue does not hold
    Open();

    // Four fails were recorded, but the one unknown to the catalogue is left out. The total of 7
    // includes the fail without a chapter, and at six to a page that makes two pages.
    EXPECT_EQ(sheet->countText->text, "3 / 7");
    EXPECT_EQ(sheet->pageText->text, "1 / 2");
    EXPECT_FALSE(sheet->previousButton->ActiveSelf());
    EXPECT_TRUE(sheet->nextButton->ActiveSelf());
    struct Row {
        bool found;
        std::string caption, scene;
    };
    // In the order of the story's fails: pol, smk, rat, fall, mario, shot. The last two share a
    // locked chapter, so the missing one gives only the locked hint, while the found one still
    // names its scene.
    const Row rows[] = {
        {true, *Config::FindCaption("CASE1_CAPTION"), "The Cell"},
        {false, "? ? ?", "Look around The Cell"},
        {true, "", "The Cell"},  // a fail without a caption
        {false, "? ? ?", "Look around The Cell"},
        {false, "? ? ?", RapSheet::LOCKED_HINT},
        {true, *Config::FindCaption("CASE5_CAPTION"), "The Old Console"},
    };
    for (int slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Found(slot), rows[slot].found);
        EXPECT_EQ(CaptionOf(slot), rows[slot].caption);
        EXPECT_EQ(SceneOf(slot), rows[slot].scene);
        EXPECT_EQ(Card(slot).number->text, fmt::format("#0{}", slot + 1));
    }
}

TEST_F(RapSheetTest, TheLastPageShowsOnlyTheFailsLeft) {
    Open();
    sheet->NextPage();
    EXPECT_EQ(sheet->pageText->text, "2 / 2");
    EXPECT_TRUE(Card(0).Owner().ActiveSelf());
    // The seventh fail uses the first card again. It leads to no chapter, so there is no place to
    // name as a hint.
    EXPECT_EQ(SceneOf(0), RapSheet::UNKNOWN_SCENE);
    for (int slot = 1; slot < 6; ++slot) EXPECT_FALSE(Card(slot).Owner().ActiveSelf()) << slot;
    EXPECT_TRUE(sheet->previousButton->ActiveSelf());
    EXPECT_FALSE(sheet->nextButton->ActiveSelf());

    sheet->NextPage();  // stays on the last
    EXPECT_EQ(sheet->CurrentPage(), 1);
    sheet->PreviousPage();
    EXPECT_EQ(sheet->pageText->text, "1 / 2");
}

TEST_F(RapSheetTest, ClosingItLeavesNoPopup) {
    Open().Close();
    Frame();
    EXPECT_EQ(world().Find(Config::RAP_SHEET_CASE), nullptr);
}

// The catalogue counts (case, fail) pairs as the profile records them, once each, and a
// chapter's fails together with its endings.
TEST_F(RapSheetTest, TheCatalogueCountsWhatTheProfileFound) {
    UserProfile::SetFailPassed("C35", "mario");
    UserProfile::SetFailPassed("C35", "mario");
    UserProfile::SetFailPassed("C0", "mario");  // another case's code
    // The repeated mario counts once, and mario under C0 matches no pair in the story.
    EXPECT_EQ(story.FailsFound().found, 1);
    EXPECT_EQ(story.FailsFound().total, 7);
    EXPECT_EQ(story.ChapterFound("C35").found, 1);
    // Two fails and one ending make 3; marking the ending below raises the found count from 1 to
    // 2.
    EXPECT_EQ(story.ChapterFound("C35").total, 3);
    FoundOutcomes::MarkEndingFound("C35");
    EXPECT_EQ(story.ChapterFound("C35").found, 2);
    EXPECT_EQ(story.ChapterFound("C0").found, 0);
    // A chapter that does not exist gives a total of zero instead of failing.
    EXPECT_EQ(story.ChapterFound("C99").total, 0);
}

// The shipped story: every fail and ending sits in a chapter of the map, listed by chapter, and
// no (case, fail) pair is listed twice.
TEST_F(RapSheetTest, TheShippedStoryPlacesEveryFailAndEndingInAChapter) {
    const OutcomeCatalogue& shipped = OutcomeCatalogue::Shipped();
    ASSERT_GT(shipped.fails.size(), 40u);
    ASSERT_FALSE(shipped.endings.empty());
    std::set<std::pair<std::string, std::string>> pairs;
    int chapter = 0;
    for (const OutcomeCatalogue::Fail& fail : shipped.fails) {
        SCOPED_TRACE(fail.caseId + " " + fail.failCode);
        EXPECT_NE(shipped.ChapterOf(fail), nullptr);
        // Chapter numbers may repeat but must not fall, which is what listing by chapter means.
        EXPECT_GE(fail.chapter, chapter);
        chapter = fail.chapter;
        EXPECT_TRUE(pairs.emplace(fail.caseId, fail.failCode).second);
    }
    for (const OutcomeCatalogue::Ending& ending : shipped.endings) EXPECT_NE(ending.chapter, OutcomeCatalogue::NO_CHAPTER);
    EXPECT_EQ(&shipped, &OutcomeCatalogue::Shipped()) << "read once";
}

// Read at idle moments a case at a time, the shipped story ends as one reading of it all.
TEST_F(RapSheetTest, TheShippedStoryReadAheadInSmallStepsIsTheWholeStory) {
    // The shipped story stays read for the process, so the steps can be counted only if nothing
    // has read it yet.
    if (OutcomeCatalogue::ReadAhead(std::chrono::microseconds(0))) GTEST_SKIP() << "read by an earlier test here";
    // Counts the call above, which already did a step; the call that finally returns true is not
    // counted.
    int steps = 1;
    while (!OutcomeCatalogue::ReadAhead(std::chrono::microseconds(0))) ++steps;
    EXPECT_GT(steps, 100);
    const OutcomeCatalogue whole = OutcomeCatalogue::Read(Engine::TemplateLibrary::AllNames());
    const OutcomeCatalogue& shipped = OutcomeCatalogue::Shipped();
    ASSERT_EQ(shipped.fails.size(), whole.fails.size());
    for (std::size_t i = 0; i < whole.fails.size(); ++i) {
        EXPECT_EQ(shipped.fails[i].caseId, whole.fails[i].caseId);
        EXPECT_EQ(shipped.fails[i].failCode, whole.fails[i].failCode);
        EXPECT_EQ(shipped.fails[i].chapter, whole.fails[i].chapter);
    }
    EXPECT_EQ(shipped.endings.size(), whole.endings.size());
}

// Switched off in the settings, the rap sheet's buttons go and the row they sat in re-centres.
TEST_F(RapSheetTest, TheSettingsSwitchHidesItsButtons) {
    SceneObject* row = world().CreateObject("Row");
    SceneObject* button = world().CreateObject("RapSheet", row);
    auto* entry = row->AddComponent<RapSheetEntry>();
    entry->button = button;
    entry->row = row;
    entry->shiftWhenOff = 80;
    auto* toggle = world().CreateObject("Toggle")->AddComponent<RapSheetSetting>();
    Frame();
    EXPECT_TRUE(button->ActiveSelf());

    toggle->Toggle();
    EXPECT_FALSE(FoundOutcomes::IsRapSheetOn());
    EXPECT_FALSE(button->ActiveSelf());
    // The row moves by shiftWhenOff from where it stood at 0, and switching on again brings it
    // back to 0, so the shift does not build up.
    EXPECT_FLOAT_EQ(row->transform.localPosition.x, 80);

    toggle->Toggle();
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_FLOAT_EQ(row->transform.localPosition.x, 0);
}

}  // namespace
}  // namespace Vorlund::Brackwater
