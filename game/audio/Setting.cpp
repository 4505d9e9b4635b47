/*
 * Runs the settings menu. Toggle opens or closes it through Slide, which shows or hides the shade
 * and panel and starts a SimulateMoving routine for a button between START_POS and its open place.
 * The reset window folds the menu away by a delayed close, and ResetData wipes the progress but
 * carries the player's switches over. Object references may be unset: they are tested before use.
 */
#include "game/audio/Setting.h"

#include <algorithm>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/choices/ItemOutcomes.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

TOLLYBROOK_COMPONENT(Setting);

namespace {
void Click() { Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK); }
}  // namespace

void Setting::Bind(Engine::Binder& b) {
    b.Field("soundObject", soundObject);
    b.Field("musicObject", musicObject);
    b.Field("resetObject", resetObject);
    b.Field("resetWindow", resetWindow);
    b.Field("shade", shade);
    b.Field("panel", panel);
    b.Field("START_POS", START_POS);
    b.Field("FINISH_SOUND_POS", FINISH_SOUND_POS);
    b.Field("FINISH_MUSIC_POS", FINISH_MUSIC_POS);
    b.Field("FINISH_RESET_POS", FINISH_RESET_POS);
    b.Field("featureObjects", featureObjects);
    b.Field("FEATURE_STEP", FEATURE_STEP);
    b.Field("COLUMN_ROWS", COLUMN_ROWS);
    b.Field("COLUMN_STEP", COLUMN_STEP);
    b.Method("Toggle", &Setting::Toggle);
    b.Method("OpenSetting", &Setting::OpenSetting);
    b.Method("CloseSetting", &Setting::CloseSetting);
    b.Method("OpenResetWindow", &Setting::OpenResetWindow);
    b.Method("CloseResetWindow", &Setting::CloseResetWindow);
    b.Method("ResetData", &Setting::ResetData);
}

void Setting::Start() {
    for (Engine::SceneObject* button : {soundObject.Get(), musicObject.Get(), resetObject.Get()})
        if (button) button->SetActive(false);
    for (const auto& button : featureObjects)
        if (button) button->SetActive(false);
    if (shade) shade->SetActive(false);
    if (panel) panel->SetActive(false);
    isOpen = false;
}

void Setting::Toggle() {
    Click();
    if (isOpen)
        CloseSetting();
    else
        OpenSetting();
    isOpen = !isOpen;
}

void Setting::OpenSetting() { Slide(true); }

void Setting::CloseSetting() { Slide(false); }

void Setting::Slide(bool forward) {
    if (shade) shade->SetActive(forward);
    if (panel) panel->SetActive(forward);
    // A tap during a slide turns it around from where the buttons are.
    StopAllRoutines();
    struct Slot {
        Engine::SceneObject* button;
        Engine::Vector3 open;
    };
    // The order gives the slot numbers used below: the first feature is slot 3 even when a button
    // before it is not set.
    std::vector<Slot> buttons{{soundObject.Get(), FINISH_SOUND_POS}, {musicObject.Get(), FINISH_MUSIC_POS},
                              {resetObject.Get(), FINISH_RESET_POS}};
    Engine::Vector3 next = FINISH_RESET_POS;
    for (const auto& feature : featureObjects) {
        // With the default positions the first feature opens at y = -276 - 90 = -366.
        next = next + FEATURE_STEP;
        // In a grid the place is counted from the sound button: with COLUMN_ROWS 4, slot 3 is the
        // last row of the first column and slot 4 the top of the second. The three fixed buttons
        // keep their FINISH positions, which have to fit the same grid.
        if (COLUMN_ROWS > 0) {
            const auto at = static_cast<int>(buttons.size());
            next = FINISH_SOUND_POS + FEATURE_STEP * static_cast<float>(at % COLUMN_ROWS) +
                   COLUMN_STEP * static_cast<float>(at / COLUMN_ROWS);
        }
        buttons.push_back({feature.Get(), next});
    }
    for (const auto& [button, open] : buttons) {
        if (!button) continue;
        // A button already showing starts from where it is, a hidden one from START_POS. When
        // closing, hidden buttons are left alone.
        const Engine::Vector3 at = button->transform.localPosition;
        if (forward)
            StartRoutine(SimulateMoving(button, button->ActiveSelf() ? at : START_POS, open, MOVING_TIME, true));
        else if (button->ActiveSelf())
            StartRoutine(SimulateMoving(button, at, START_POS, MOVING_TIME, false));
    }
}

Engine::Routine Setting::SimulateMoving(Engine::SceneObject* obj, Engine::Vector3 startPos, Engine::Vector3 finishPos,
                                        float movingTime, bool forward) {
    obj->transform.localPosition = startPos;
    if (forward) obj->SetActive(true);
    float elapsed = 0;
    while (elapsed < movingTime) {
        elapsed += Engine::Time::DeltaTime();
        // The last frame may run past movingTime; the cap at 1 makes the button stop exactly on
        // finishPos.
        obj->transform.localPosition = Engine::Vector3::Lerp(startPos, finishPos, std::min(elapsed / movingTime, 1.0f));
        co_await Engine::NextFrame();
    }
    // Hidden only after the slide, so the button is seen going in. If a tap stops this routine
    // early it stays active, which is how Slide knows to turn it around.
    if (!forward) obj->SetActive(false);
}

void Setting::OpenResetWindow() {
    Click();
    if (resetWindow) resetWindow->SetActive(true);
    // The string is the name Bind registers for CloseSetting; rename the two together.
    Invoke("CloseSetting", CLOSE_DELAY);
    // The scheduled close folds the menu, so the next tap on the button opens it again.
    isOpen = false;
}

void Setting::CloseResetWindow() {
    Click();
    if (resetWindow) resetWindow->SetActive(false);
}

void Setting::ResetData() {
    Click();
    // The switches are the player's settings, not progress: they outlast the reset.
    const bool sound = UserProfile::IsEnableSound(), music = UserProfile::IsEnableMusic();
    const bool stamps = ItemOutcomes::IsStampsOn();
    UserProfile::ResetAllData();
    // Sound and music are written back only when they were off, which relies on the reset leaving
    // them on; the stamps switch is restored either way.
    if (!sound) UserProfile::DisableSound();
    if (!music) UserProfile::DisableMusic();
    ItemOutcomes::SetStampsOn(stamps);
    if (resetWindow) resetWindow->SetActive(false);
}

}  // namespace Vorlund::Brackwater
