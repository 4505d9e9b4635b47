/*
 * Plays one timed sequence from Start: the heap slides away, the background pans, the sound stops
 * and the board appears. Each step waits for the one before it.
 */
#include "levels/prison/AfterOfficeRoom.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(AfterOfficeRoom);

void AfterOfficeRoom::Bind(Engine::Binder& b) {
    b.Field("stickPile", stickPile);
    b.Field("background", background);
    b.Field("selection", selection);
}

void AfterOfficeRoom::Start() { StartRoutine(CrawlOut()); }

Engine::Routine AfterOfficeRoom::CrawlOut() {
    co_await Engine::MoveFor(CRAWL_OUT_TIME, [this](float dt) {
        // Leftwards, 3 units a second for 0.3 seconds: 0.9 units at a scale of 1.
        stickPile->transform.Translate(-SPEED * Config::LOCAL_SCALE * dt, 0);
    });
    co_await Engine::MoveFor(PAN_TIME, [this](float dt) {
        // Moving the background right by 7.5 units at that scale makes the view seem to travel
        // left.
        background->transform.Translate(SPEED * Config::LOCAL_SCALE * dt, 0);
    });
    Stick::Signals::Get<StopSound>().Dispatch();
    Level::ShowBoard(selection.Get());
}

}  // namespace Vorlund::Brackwater
