/*
 * Prepares one slot property at Start and sends that same object with each tap, so receivers learn
 * which case the machine was opened from and what its chest holds. The two static helpers keep no
 * state, which lets Home build its own property through them.
 */
#include "game/flow/GoSlot.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/store/Prefs.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

TOLLYBROOK_COMPONENT(GoSlot);

std::shared_ptr<SlotProperty> GoSlot::BuildProperty(std::string_view caseId, std::string_view sprite) {
    auto property = std::make_shared<SlotProperty>();
    property->SourceCaseId = std::string(caseId);
    ChestData chest(caseId, 1);
    chest.ItemSprite = std::string(sprite);
    property->ChestList.push_back(std::move(chest));
    return property;
}

std::string GoSlot::CaseIdOf(const Engine::Component& component, const Case* caseCom) {
    // An assigned Case decides the id. Without one the parents are climbed to the topmost object,
    // whose name serves instead.
    if (caseCom) return caseCom->GetCaseId();
    const Engine::SceneObject* root = component.gameObject();
    while (root->Parent()) root = root->Parent();
    return root->name;
}

void GoSlot::Start() {
    // A property that is already set is kept.
    if (!property) property = BuildProperty(CaseIdOf(*this, caseCom.Get()), slotReward);
}

void GoSlot::Tap() { Signals::Get<OpenSlotCaseWithProperty>().Dispatch(property); }

void GoSlot::OnPointerDown(const Engine::PointerEvent&) { Tap(); }

void GoSlot::ResetAllData() {
    // The wipe comes first: it empties the whole store, so money written before it would be lost.
    Engine::Prefs::Store().DeleteAll();
    UserProfile::SetMoney(Config::BEGIN_MONEY, true);
    UserProfile::ResetSpin();
}

void GoSlot::AddQuickMoney() {
    UserProfile::SetMoney(1000000, true);
    UserProfile::AddSpin(50, true);
}

void GoSlot::Bind(Engine::Binder& b) {
    b.Field("caseCom", caseCom);
    b.Field("slotReward", slotReward);
    b.Method("Tap", &GoSlot::Tap);
    b.Method("ResetAllData", &GoSlot::ResetAllData);
    b.Method("AddQuickMoney", &GoSlot::AddQuickMoney);
}

}  // namespace Vorlund::Brackwater
