/*
 * Hides the board at Start and schedules its return after the delay the subclass chose.
 */
#include "levels/common/DelayedBoard.h"

#include "engine/content/Binder.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

void DelayedBoard::Bind(Engine::Binder& b) {
    b.Field("selection", selection);
    b.Method("ShowSelection", &DelayedBoard::ShowSelection);
}

void DelayedBoard::Start() {
    Level::HideBoard(selection.Get());
    // The string must match the name registered in Bind.
    Invoke("ShowSelection", delay_);
}

void DelayedBoard::ShowSelection() { Level::ShowBoard(selection.Get()); }

}  // namespace Vorlund::Brackwater
