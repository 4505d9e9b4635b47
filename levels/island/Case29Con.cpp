/*
 * Plays a scene that takes no input: a looping sound, a pause, then a camera that climbs and
 * widens until the case fails. Start stores the camera's aspect and size before it launches Rise,
 * which reads both on every frame of the move.
 */
#include "levels/island/Case29Con.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/visual/Camera.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case29Con);

void Case29Con::Bind(Engine::Binder& b) {
    b.Field("stickCamera", stickCamera);
    b.Field("speed", speed);
}

void Case29Con::Start() {
    aspect = stickCamera->Aspect();
    orthographicSize = stickCamera->orthographicSize;
    Stick::Signals::Get<PlaySoundLoop>().Dispatch(SOUND_TYPE::PRAYING);
    StartRoutine(Rise());
}

void Case29Con::OnDestroy() { Stick::Signals::Get<StopSound>().Dispatch(); }

Engine::Routine Case29Con::Rise() {
    co_await Engine::Wait(PRAY_TIME);
    // A fixed step every frame, so the view widens upward from the ground it started on.
    co_await Engine::MoveFor(RISE_TIME, [this](float) {
        const float step = speed * Config::LOCAL_SCALE;
        Engine::Transform& view = stickCamera->transform();
        view.Translate(-step * aspect, step);
        // The lower edge of the view is height minus size, which stays at minus the starting size:
        // from size 5, a height of 2 gives size 7 and an edge still at -5.
        stickCamera->orthographicSize = view.Position().y + orthographicSize;
    });
    Level::Fail(*this, FAIL_CODE, CAPTION);
}

}  // namespace Vorlund::Brackwater
