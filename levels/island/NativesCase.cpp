/*
 * Tints the natives with the colour given by the derived class, shows the board after a second,
 * and sends the pick on to the running popup.
 */
#include "levels/island/NativesCase.h"

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "framework/types/VorProperty.h"
#include "game/flow/Case.h"
#include "levels/common/LevelKit.h"
#include "levels/island/ForestRun.h"

namespace Vorlund::Brackwater {

void NativesCase::Bind(Engine::Binder& b) {
    b.Field("nativePeople", nativePeople);
    b.Field("selection", selection);
}

void NativesCase::Start() {
    if (nativePeople) nativePeople->SetColor(tribe);
    StartRoutine(ShowBoard());
}

Engine::Routine NativesCase::ShowBoard() {
    co_await Engine::Wait(BOARD_DELAY);
    Level::ShowBoard(selection.Get());
}

void NativesCase::ExecuteAction(int32_t) {
    auto properties = std::make_shared<Stick::VorProperty>();
    // ForestRunning tints its chasers by this number, 1 for green and 2 for red; without a window
    // it stays at its default.
    if (const Case* window = Level::CaseOf(*this)) properties->VariantId = window->Variant;
    Level::RunIntoForest(std::move(properties));
}

}  // namespace Vorlund::Brackwater
