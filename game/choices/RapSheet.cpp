/*
 * Lays one page of the catalogue's fails over a fixed set of cards. Start, the page buttons and
 * UseCatalogue all go through ShowPage, which clamps the page, asks FoundOutcomes about each fail
 * it shows and brings the count, page text and arrows into step. The cards are reused from page to
 * page, so their number sets the page size.
 */
#include "game/choices/RapSheet.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/visual/Text.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/choices/RapSheetCard.h"
#include "game/flow/Config.h"
#include "game/flow/OutcomeCatalogue.h"
#include "game/profile/FoundOutcomes.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(RapSheet);

namespace {
void ClickSound() { Stick::Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK); }
}  // namespace

void RapSheet::Bind(Engine::Binder& b) {
    b.Field("cards", cards);
    b.Field("countText", countText);
    b.Field("pageText", pageText);
    b.Field("previousButton", previousButton);
    b.Field("nextButton", nextButton);
    b.Method("NextPage", &RapSheet::NextPage);
    b.Method("PreviousPage", &RapSheet::PreviousPage);
    b.Method("Close", &RapSheet::Close);
}

void RapSheet::Start() { ShowPage(0); }

// Only the address is kept, so the catalogue must outlive its use by the sheet. The current page
// is kept too, unless the new catalogue has fewer pages and ShowPage clamps it.
void RapSheet::UseCatalogue(const OutcomeCatalogue& catalogue) {
    catalogue_ = &catalogue;
    ShowPage(current);
}

const OutcomeCatalogue& RapSheet::Catalogue() const {
    return catalogue_ ? *catalogue_ : OutcomeCatalogue::Shipped();
}

int RapSheet::PageCount() const {
    const int perPage = std::max<int>(1, static_cast<int>(cards.size()));
    const int fails = static_cast<int>(Catalogue().fails.size());
    // Rounds up: 58 fails on 6 cards give 63 / 6 = 10 pages. An empty catalogue still has one
    // page, and an empty card list counts as one per page to avoid dividing by zero.
    return std::max(1, (fails + perPage - 1) / perPage);
}

void RapSheet::NextPage() {
    ClickSound();
    ShowPage(current + 1);
}

void RapSheet::PreviousPage() {
    ClickSound();
    ShowPage(current - 1);
}

void RapSheet::Close() {
    ClickSound();
    Stick::Navigator::CloseCurrentPopup();
}

void RapSheet::ShowCount() {
    const OutcomeCatalogue::Count count = Catalogue().FailsFound();
    if (countText) countText->text = fmt::format("{} / {}", count.found, count.total);
}

std::string RapSheet::HintFor(int chapter) const {
    const auto& chapters = Catalogue().chapters;
    // The range test must come before the lookups below; a fail without a valid chapter gets the
    // general hint.
    if (chapter < 0 || chapter >= static_cast<int>(chapters.size())) return UNKNOWN_SCENE;
    if (!UserProfile::IsUnlock(chapters[chapter].caseIndex)) return LOCKED_HINT;
    return "Look around " + chapters[chapter].caseName;
}

void RapSheet::ShowPage(int index) {
    const OutcomeCatalogue& catalogue = Catalogue();
    const int pages = PageCount();
    // Lets the buttons ask for a page past either end: with 10 pages, index 10 becomes 9 and -1
    // becomes 0.
    current = std::clamp(index, 0, pages - 1);
    const int first = current * static_cast<int>(cards.size());
    for (int slot = 0; slot < static_cast<int>(cards.size()); ++slot) {
        RapSheetCard* card = cards[slot].Get();
        if (!card) continue;
        const int at = first + slot;
        // On the last page of 58 fails with 6 cards, first is 54, so four cards are filled and the
        // last two hidden. Paging back shows them again through RapSheetCard.
        if (at >= static_cast<int>(catalogue.fails.size())) {
            card->Owner().SetActive(false);
            continue;
        }
        const OutcomeCatalogue::Fail& fail = catalogue.fails[at];
        if (FoundOutcomes::IsFailFound(fail.caseId, fail.failCode)) {
            // A fail with no caption field, or one that Config does not find, still shows as
            // found, with an empty caption.
            const std::string* caption = fail.captionField.empty() ? nullptr : Config::FindCaption(fail.captionField);
            const OutcomeCatalogue::Chapter* chapter = catalogue.ChapterOf(fail);
            card->ShowFound(at + 1, caption ? *caption : std::string(), chapter ? chapter->caseName : UNKNOWN_SCENE);
        } else {
            card->ShowMissing(at + 1, HintFor(fail.chapter));
        }
    }
    if (pageText) pageText->text = fmt::format("{} / {}", current + 1, pages);
    if (previousButton) previousButton->SetActive(current > 0);
    if (nextButton) nextButton->SetActive(current + 1 < pages);
    ShowCount();
}

}  // namespace Vorlund::Brackwater
