/*
 * Answers each fire signal by turning the object to the pointer, playing the gun sound and
 * blinking stickBullet. The signal carries no position, so the aim is read from the input while
 * the signal is being handled. The listening flag keeps adding and removing the listener paired.
 */
#include "game/quizzes/QFiveStickman.h"

#include <cmath>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/visual/Camera.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

TOLLYBROOK_COMPONENT(QFiveStickman);

void QFiveStickman::Bind(Engine::Binder& b) {
    b.Field("stickCam", stickCam);
    b.Field("stickBullet", stickBullet);
}

void QFiveStickman::Start() {
    if (stickBullet) stickBullet->SetActive(false);
}

void QFiveStickman::OnEnable() {
    Signals::Get<QFiveStickFire>().AddListener(this, &QFiveStickman::OnFire);
    listening = true;
}

void QFiveStickman::OnDisable() {
    if (!listening) return;
    Signals::Get<QFiveStickFire>().RemoveListener(this, &QFiveStickman::OnFire);
    listening = false;
}

void QFiveStickman::OnFire() {
    if (Engine::Camera* camera = stickCam ? stickCam.Get() : Engine::Camera::Main()) {
        const Engine::Vector3 self = camera->WorldToScreenPoint(transform().Position());
        const Engine::Vector3 pointer = Engine::Input::MousePosition();
        // Both points are in screen pixels. With the pointer straight above, atan2 of a negative y
        // and zero x is -90 degrees, and the offset brings it to 0, so the unturned drawing aims
        // up.
        transform().SetRotation(std::atan2(self.y - pointer.y, self.x - pointer.x) / Engine::DEG_TO_RAD + FACING_OFFSET);
    }
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::MACHINE_GUN);
    // Ends a flash still running from the last shot, so two routines never switch the bullet
    // against each other.
    StopAllRoutines();
    StartRoutine(Flash());
}

Engine::Routine QFiveStickman::Flash() {
    for (int i = 0; i < FLASHES; ++i) {
        if (stickBullet) stickBullet->SetActive(true);
        co_await Engine::Wait(FLASH_TIME);
        if (stickBullet) stickBullet->SetActive(false);
        // One dark frame parts the flashes; without it the three would merge into a single long
        // one.
        co_await Engine::NextFrame();
    }
}

}  // namespace Vorlund::Brackwater
