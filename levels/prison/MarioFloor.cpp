/*
 * Runs two timers from the moment it is enabled: a chain of jumps and one final kill. The
 * isJumping flag ties them to the physics: a jump raises it, and the next collision clears it.
 * Poses and death go through case35.
 */
#include "levels/prison/MarioFloor.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/prison/Case35Controller.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(MarioFloor);

void MarioFloor::Bind(Engine::Binder& b) {
    b.Field("stickRigidBody", stickRigidBody);
    b.Field("case35", case35);
    b.Method("ForcedDeath", &MarioFloor::ForcedDeath);
}

void MarioFloor::OnEnable() {
    StartRoutine(Jumps());
    Invoke("ForcedDeath", FORCED_DEATH);
}

Engine::Routine MarioFloor::Jumps() {
    for (float wait : clickTimes) {
        // The waits add up, so jumps fall due at 8.9, 11.4 and 13.9 s and so on, the last at 30.7
        // s.
        co_await Engine::Wait(wait);
        Jump();
    }
}

void MarioFloor::Jump() {
    // A jump that falls due in mid-air is dropped, not put off.
    if (isJumping) return;
    isJumping = true;
    stickRigidBody->AddImpulse({0, JUMP_IMPULSE});
    case35->SetStickJumpAnim();
}

void MarioFloor::ForcedDeath() { case35->StickDieExecute(); }

void MarioFloor::OnCollisionEnter2D(const Engine::Collision2D&) {
    if (!isJumping) return;
    case35->SetStickStandAnim();
    isJumping = false;
}

void MarioFloor::RemoveCollider() {
    if (auto* collider = GetComponent<Engine::Collider2D>()) Engine::Destroy(collider);
}

}  // namespace Vorlund::Brackwater
