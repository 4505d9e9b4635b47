/*
 * Types out pages that a subclass supplies through Pages, and calls its End once the last one is
 * done. Present loads a page and resets the timer, Update turns elapsed time into a number of
 * visible characters, and FinishPage shows the rest. finishCurPresent is the switch between the
 * two states: while it is false Update types and Skip completes the page, and once it is true
 * Update rests and Skip moves on.
 */
#include "game/flow/TypedPages.h"

#include <cmath>

#include "engine/content/Binder.h"
#include "engine/core/World.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "é", stored as C3 A9,
// counts once.
std::size_t TypedPages::CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::string_view TypedPages::FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
        // The cut falls where the next character begins, never inside one: for "aéb" and a count
        // of 2 it comes at byte 3 and gives "aé". The result is a view into the caller's text.
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

void TypedPages::OnEnable() { Signals::Get<HideCoinSignal>().Dispatch(); }

void TypedPages::OnDisable() { Signals::Get<ShowCoinSignal>().Dispatch(); }

void TypedPages::Present(int32_t index) {
    auto pages = Pages();
    // An index out of range leaves the current page, its timer and the sound untouched.
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) return;
    contentIndex = index;
    updateTick = 0;
    finishCurPresent = false;
    Signals::Get<PlaySoundLoop>().Dispatch(SOUND_TYPE::TYPING);
    currentText = pages[static_cast<std::size_t>(index)];
    ShowText({});
    if (pageNumber) pageNumber->text = std::to_string(index + 1) + " / " + std::to_string(pages.size());
}

void TypedPages::Update() {
    if (finishCurPresent) return;
    updateTick += Engine::Time::DeltaTime();
    // Frame times are floats: a second of 1/60 steps sums to a hair over 1, which must
    // still show 15 characters, not 16.
    auto length = static_cast<std::size_t>(std::ceil(updateTick * CHARACTER_SPEED - 1e-3f));
    // After half a second the length is 8 (7.5 rounded up). An empty page has no characters to
    // wait for and finishes on its first update.
    if (length >= CharacterCount(currentText))
        FinishPage();
    else
        ShowText(FirstCharacters(currentText, length));
}

void TypedPages::FinishPage() {
    ShowText(currentText);
    finishCurPresent = true;
    Signals::Get<StopSound>().Dispatch();
}

void TypedPages::Skip() {
    if (!finishCurPresent) return FinishPage();
    if (static_cast<std::size_t>(contentIndex) + 1 >= Pages().size()) return End();
    Present(contentIndex + 1);
}

void TypedPages::OnSkip() {
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    Skip();
}

void TypedPages::OnBackgroundTouched() { Skip(); }

void TypedPages::ShowText(std::string_view text) {
    if (content) content->text = text;
}

void TypedPages::Bind(Engine::Binder& b) {
    b.Field("content", content);
    b.Field("pageNumber", pageNumber);
    b.Method("OnSkip", &TypedPages::OnSkip);
    b.Method("OnBackgroundTouched", &TypedPages::OnBackgroundTouched);
}

}  // namespace Vorlund::Brackwater
