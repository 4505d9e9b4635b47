/*
 * Runs three independent parts: a pulsing sign, a figure walking back and forth, and a tap counter
 * with a police animation. Start launches the first two, and Tap handles the third. A reference
 * that is not set just leaves its part out.
 */
#include "levels/showcase/ShowcaseDirector.h"

#include <string>

#include "engine/content/Binder.h"
#include "engine/anim/Done.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/tween/Tween.h"

namespace Vorlund::Brackwater {

using namespace Engine;

TOLLYBROOK_COMPONENT(ShowcaseDirector);

void ShowcaseDirector::Bind(Binder& b) {
    b.Field("stickMan", stickMan);
    b.Field("sign", sign);
    b.Field("police", police);
    b.Field("counter", counter);
    b.Field("walkSpeed", walkSpeed);
    b.Field("walkRange", walkRange);
    b.Method("Tap", &ShowcaseDirector::Tap);
}

void ShowcaseDirector::Start() {
    if (sign) Tween::Scale(sign, 1.15f, 0.6f).SetLoops(-1, LoopType::Yoyo);
    if (stickMan) StartRoutine(Walk());
}

void ShowcaseDirector::Tap() {
    ++taps;
    if (counter) counter->text = "Taps: " + std::to_string(taps);
    if (police) {
        // Replaces whatever track 0 is playing, so a quick second tap starts the clip again; the
        // idle queued next follows once it ends.
        police->State().SetAnimation(0, "police/police 10", false);
        police->State().AddAnimation(0, "idle", true, 0);
    }
}

Routine ShowcaseDirector::Walk() {
    auto* skeleton = stickMan->GetComponent<SkeletonAnimation>();
    // Never ends by itself; each pass is one leg to the right and one back.
    for (;;) {
        for (float direction : {1.0f, -1.0f}) {
            Transform& t = stickMan->transform;
            t.localScale.x = direction;  // face the way it walks
            if (skeleton) skeleton->State().SetAnimation(0, "walk", true);
            // The starting point is the left end, not the middle: a leg is 2.5 × 2 = 5 units,
            // about 3.3 s at 1.5 a second. walkSpeed must be above zero.
            float distance = walkRange * 2;
            co_await MoveFor(distance / walkSpeed, [&t, direction, this](float dt) {
                t.localPosition.x += direction * walkSpeed * dt;
            });
            if (skeleton) {
                auto wave = skeleton->State().SetAnimation(0, "wave", false);
                // Holds the turn until the wave has finished.
                co_await Done(wave);
            }
        }
    }
}

}  // namespace Vorlund::Brackwater
