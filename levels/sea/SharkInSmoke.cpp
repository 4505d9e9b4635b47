/*
 * Loops the main shark's animation and starts seven routines side by side: one Swim for each of
 * the six sharks and FollowToTheBoat for the camera. The routines do not wait for each other, and
 * only the camera's one ends the level, with a failure.
 */
#include "levels/sea/SharkInSmoke.h"

#include <array>
#include <string>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/flow/Config.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(SharkInSmoke);

void SharkInSmoke::Bind(Engine::Binder& b) {
    b.Field("mainShark", mainShark);
    static const std::array<std::string, SHARK_COUNT> names{"shark1", "shark2", "shark3", "shark4", "shark5", "shark6"};
    // The same index picks the name and the shark, so "shark1" fills sharks[0]; a larger
    // SHARK_COUNT needs more names too.
    for (int i = 0; i < SHARK_COUNT; ++i) b.Field(names[i], sharks[i]);
    b.Field("stickCamera", stickCamera);
}

void SharkInSmoke::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({mainShark.Get(), STAND_ANIMATION});
}

void SharkInSmoke::Start() {
    Level::Play(mainShark.Get(), STAND_ANIMATION, true);
    // Each shark draws its own speed: a draw of 0.5 gives 0.04, which Swim turns into 4 units a
    // second, level with CAMERA_SPEED.
    for (int i = 0; i < SHARK_COUNT; ++i)
        StartRoutine(Swim(i, Engine::Random::Value() * SPEED_SPREAD + MIN_SPEED));
    StartRoutine(FollowToTheBoat());
}

Engine::Routine SharkInSmoke::Swim(int shark, float speed) {
    co_await Engine::MoveFor(SWIM_TIME, [this, shark, speed](float dt) {
        sharks[shark]->transform.Translate(SWIM_SCALE * speed * Config::LOCAL_SCALE * dt, 0);
    });
}

Engine::Routine SharkInSmoke::FollowToTheBoat() {
    // At 3.6 s this is shorter than SWIM_TIME, so the sharks are still moving when the failure
    // comes.
    co_await Engine::MoveFor(CAMERA_TIME, [this](float dt) {
        stickCamera->transform.Translate(CAMERA_SPEED * Config::LOCAL_SCALE * dt, 0);
    });
    Level::Fail(*this, FAIL_CODE, CAPTION);
}

}  // namespace Vorlund::Brackwater
