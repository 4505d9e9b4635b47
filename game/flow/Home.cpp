/*
 * Sets up the home window in Start and turns its buttons into navigation or signals. The
 * achievement dot is set once from the profile and then follows two signals, whose listeners live
 * from Start to OnDestroy. Starting the game always goes to the prison introduction, which itself
 * decides between its pages and the map. The slot property is built with GoSlot's helpers and sent
 * along when the machine is opened.
 */
#include "game/flow/Home.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"
#include "game/flow/GoSlot.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

using Stick::Navigator;
using Stick::Signals;

TOLLYBROOK_COMPONENT(Home);

std::string Home::VersionText() { return std::string("Version: ") + TOLLYBROOK_VERSION; }

void Home::Start() {
    if (!property) property = GoSlot::BuildProperty(GoSlot::CaseIdOf(*this, caseCom.Get()), slotReward);
    if (devObject) devObject->SetActive(Config::IS_DEBUG);
    if (version) version->text = VersionText();
    // The signals only report changes, so the dot's first state has to come from the profile.
    SetDot(UserProfile::IsAchievementUpdated());
    Signals::Get<NewAchievementUnlock>().AddListener(this, &Home::ShowDot);
    Signals::Get<AchievementWindowOpen>().AddListener(this, &Home::HideDot);
    UserProfile::SetMoney(Config::BEGIN_MONEY, true);
    // Sent after the money is set, so a listener that reads the profile finds the refilled amount.
    Signals::Get<ScaleTheHeart>().Dispatch();
}

void Home::OnDestroy() {
    // Mirrors the two AddListener calls in Start: a listener added there needs its removal here,
    // or the signal would keep a destroyed object.
    Signals::Get<NewAchievementUnlock>().RemoveListener(this, &Home::ShowDot);
    Signals::Get<AchievementWindowOpen>().RemoveListener(this, &Home::HideDot);
}

void Home::SetDot(bool shown) {
    // The references are optional: a window without a dot simply shows none.
    if (dotObject) dotObject->SetActive(shown);
}
void Home::ShowDot() { SetDot(true); }
void Home::HideDot() { SetDot(false); }

void Home::StartGame() {
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    // The current window must be closed before the new one opens, or the call would close the
    // introduction just opened.
    Navigator::CloseCurrentWindow();
    Navigator::OpenWindow(Config::INTRO_PRISON_CASE);
}

void Home::OpenArchivement() {
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    Navigator::OpenPopup(Config::ARCHIVEMENT_CASE);
}

void Home::OpenSlot() {
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    Signals::Get<OpenSlotCaseWithProperty>().Dispatch(property);
}

void Home::AddQuickMoney() {
    UserProfile::AddMoney(QUICK_MONEY);
    UserProfile::AddSpin(QUICK_SPINS, false);
}

void Home::ResetData() { UserProfile::ResetAllData(); }

void Home::Bind(Engine::Binder& b) {
    b.Field("caseCom", caseCom);
    b.Field("slotReward", slotReward);
    b.Field("devObject", devObject);
    b.Field("dotObject", dotObject);
    b.Field("version", version);
    b.Field("achievementButton", achievementButton);
    b.Field("slotButton", slotButton);
    b.Field("settingButton", settingButton);
    b.Field("guide", guide);
    b.Method("StartGame", &Home::StartGame);
    b.Method("OpenArchivement", &Home::OpenArchivement);
    b.Method("OpenSlot", &Home::OpenSlot);
    b.Method("AddQuickMoney", &Home::AddQuickMoney);
    b.Method("ResetData", &Home::ResetData);
}

}  // namespace Vorlund::Brackwater
