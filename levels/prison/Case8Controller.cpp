/*
 * Scrolls two shaft pictures past the hero while his balloon grows, then reverses the scroll and
 * goes to the next case. Start launches Falling and BiggestSize and repeats HelpUserTap, which
 * starts a short Grow each time. They work together through fallingSpeed, isGoingDown and the
 * balloon's scale. BiggestSize sets the ending by time, however far the balloon has grown by then.
 */
#include "levels/prison/Case8Controller.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/visual/SpriteRenderer.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case8Controller);

void Case8Controller::Bind(Engine::Binder& b) {
    b.Field("stickMan", stickMan);
    b.Field("background1", background1);
    b.Field("background2", background2);
    b.Field("balloon", balloon);
    b.Method("HelpUserTap", &Case8Controller::HelpUserTap);
}

void Case8Controller::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({stickMan.Get(), std::string(BLOW_UP)});
    out.push_back({stickMan.Get(), std::string(BLOW_NORMAL)});
}

void Case8Controller::Start() {
    // Wrap uses this one height for both pictures, so they need to be equally tall, and it must be
    // known before the scrolling starts.
    height = background1->GetComponent<Engine::SpriteRenderer>()->Bounds().Size().y;
    StartRoutine(Falling());
    StartRoutine(BiggestSize());
    InvokeRepeating("HelpUserTap", HELP_FIRST, HELP_PERIOD);
}

Engine::Routine Case8Controller::Falling() {
    for (;;) {
        // At fallingSpeed 1 this gives 60 units per second, or 1 unit in a 1/60 s frame. A speed
        // of 0 halts the scroll while the loop keeps running.
        const float dy = fallingSpeed * FRAME_SPEED * Engine::Time::DeltaTime();
        background1->transform.Translate(0, isGoingDown ? dy : -dy);
        background2->transform.Translate(0, isGoingDown ? dy : -dy);
        Wrap();
        co_await Engine::NextFrame();
    }
}

// The two shaft pictures take turns: once both are on one side of the centre, the one that
// has left the screen goes round to the other end.
void Case8Controller::Wrap() {
    Engine::Transform& one = background1->transform;
    Engine::Transform& two = background2->transform;
    const float y1 = one.Position().y;
    const float y2 = two.Position().y;
    // Opposite signs mean the pictures lie on both sides of the centre and can stay. With height
    // 10, falling, y values of 0.5 and 10.5 send the second picture down by 20 to -9.5, and the
    // signs differ again.
    if (y1 * y2 < 0) return;
    // Falling moves the pictures up, so the higher one is sent to the bottom; rising moves them
    // down, so the lower one is sent to the top.
    if (isGoingDown) {
        (y1 >= y2 ? one : two).Translate(0, -2 * height);
    } else {
        (y2 <= y1 ? two : one).Translate(0, 2 * height);
    }
}

void Case8Controller::HelpUserTap() {
    // The repeating call is not cancelled; once the hero rises, it ends here without sound or
    // growth.
    if (!isGoingDown) return;
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::BLOWING);
    const auto current = stickMan->State().GetCurrent(0);
    // The loop is set only if it isn't already on track 0, so repeated calls don't set it again.
    if (!current || current->Name() != BLOW_UP) Level::Play(stickMan.Get(), BLOW_UP, true);
    StartRoutine(Grow());
}

Engine::Routine Case8Controller::Grow() {
    // The burst is counted in frames: 29 frames at 60 per second add about 0.18 * 29 / 60 = 0.087
    // to the scale. Below about 41 frames per second a burst outlasts HELP_PERIOD and overlaps the
    // next.
    for (int frame = 0; frame < GROWTH_FRAMES && balloon->transform.localScale.x < MAX_SCALE; ++frame) {
        const float step = GROWTH_RATE * Engine::Time::DeltaTime();
        balloon->transform.localScale.x += step;
        balloon->transform.localScale.y += step;
        co_await Engine::NextFrame();
    }
}

Engine::Routine Case8Controller::BiggestSize() {
    co_await Engine::Wait(BIGGEST_AT);
    // Holds the shaft still while the balloon swells. isGoingDown stays true until the swelling
    // ends, so HelpUserTap can still add growth of its own.
    fallingSpeed = 0;
    // Taken once and reused for each frame: at 1/60 s it is 0.1, so going from scale 1.5 to 3
    // takes about 15 frames.
    const float d = FINAL_GROWTH * Engine::Time::DeltaTime();
    while (balloon->transform.localScale.x < MAX_SCALE) {
        balloon->transform.localScale.x += d;
        balloon->transform.localScale.y += d;
        co_await Engine::NextFrame();
    }
    Level::Play(stickMan.Get(), BLOW_NORMAL, true);
    isGoingDown = false;
    fallingSpeed = 1;
    co_await Engine::Wait(RISE_TIME);
    Level::Next(*this, HIT_CEILING_CASE);
}

}  // namespace Vorlund::Brackwater
