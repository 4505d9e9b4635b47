#include "levels/prison/Case2Controller.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case2Controller);

void Case2Controller::Bind(Engine::Binder& b) {
    b.Field("selection", selection);
    b.Method("ShowSelection", &Case2Controller::ShowSelection);
}

void Case2Controller::Start() { Invoke("ShowSelection", BOARD_DELAY); }

void Case2Controller::ShowSelection() { Level::ShowBoard(selection.Get()); }

}  // namespace Vorlund::Brackwater
