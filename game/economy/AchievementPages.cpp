/*
 * Keeps one entry of a page list visible and matches the counter text and the arrow buttons to it.
 * Start and both button handlers go through ShowPage, the one place here that changes the current
 * index.
 */
#include "game/economy/AchievementPages.h"

#include <algorithm>
#include <string>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(AchievementPages);

void AchievementPages::Bind(Engine::Binder& b) {
    b.Field("pages", pages);
    b.Field("pageText", pageText);
    b.Field("previousButton", previousButton);
    b.Field("nextButton", nextButton);
    b.Method("NextPage", &AchievementPages::NextPage);
    b.Method("PreviousPage", &AchievementPages::PreviousPage);
}

void AchievementPages::Start() { ShowPage(0); }

void AchievementPages::NextPage() {
    Stick::Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    ShowPage(current + 1);
}

void AchievementPages::PreviousPage() {
    Stick::Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    ShowPage(current - 1);
}

void AchievementPages::ShowPage(int32_t index) {
    // With no pages the upper bound below would be -1, and std::clamp is undefined when its low
    // bound exceeds the high one.
    if (pages.empty()) return;
    const auto count = static_cast<int32_t>(pages.size());
    // The handlers pass current + 1 or current - 1 unchecked and rely on this: with 2 pages, index
    // 2 becomes 1 and -1 becomes 0, so paging stops at the ends.
    current = std::clamp(index, 0, count - 1);
    for (int32_t i = 0; i < count; ++i)
        if (pages[static_cast<std::size_t>(i)]) pages[static_cast<std::size_t>(i)]->SetActive(i == current);
    if (pageText) pageText->text = std::to_string(current + 1) + " / " + std::to_string(count);
    if (previousButton) previousButton->SetActive(current > 0);
    if (nextButton) nextButton->SetActive(current + 1 < count);
}

}  // namespace Vorlund::Brackwater
