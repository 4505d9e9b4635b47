/*
 * Adds up the turns of a clock's hands, from a slow timer and from taps, and tells Case31Con when
 * the sum reaches a full circle. Tick and OnPointerDown both call Turn and then Check, sharing
 * rotateAngle.
 */
#include "levels/island/Clock31.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "levels/common/TapHint.h"
#include "levels/island/Case31Con.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Clock31);

void Clock31::Bind(Engine::Binder& b) {
    b.Field("shortPoint", shortPoint);
    b.Field("longPoint", longPoint);
    b.Field("case31Com", case31Com);
    b.Field("tap", tap);
    b.Method("HintIfUntapped", &Clock31::HintIfUntapped);
}

void Clock31::Start() {
    // These offsets only set the time shown. They bypass Turn, so rotateAngle still starts at 0.
    shortPoint->transform.localEulerAngles.z += SHORT_START;
    longPoint->transform.localEulerAngles.z += LONG_START;
    StartRoutine(Tick());
    Invoke("HintIfUntapped", HINT_AT);
}

Engine::Routine Clock31::Tick() {
    for (;;) {
        Turn(TICK_ANGLE);
        Check();
        co_await Engine::Wait(TICK_PERIOD);
    }
}

void Clock31::HintIfUntapped() {
    if (!tapped && tap) tap->Pulse();
}

void Clock31::OnPointerDown(const Engine::PointerEvent&) {
    tapped = true;
    Turn(TAP_ANGLE);
    Check();
}

// Clockwise: the short hand goes a twelfth of the long hand's way.
void Clock31::Turn(float angle) {
    longPoint->transform.localEulerAngles.z -= angle;
    shortPoint->transform.localEulerAngles.z -= angle / 12;
    rotateAngle += angle;
}

void Clock31::Check() {
    // Compared with >= because a tap can jump past the mark: 355 plus a tap gives 365.
    if (rotateAngle >= FULL_CIRCLE) case31Com->ChangeBackground2();
}

}  // namespace Vorlund::Brackwater
