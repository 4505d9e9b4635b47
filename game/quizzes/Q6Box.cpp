/*
 * Runs a timing bar: a coroutine moves progress back and forth frame by frame, and a tap compares
 * it with a window centred on 50. IsRunnable ties the two together, since a tap clears it, which
 * ends the sweep and blocks further taps. The verdict leaves only as a signal, and IncrementLevel
 * is the way back in: it narrows the window, sets the flag and starts a fresh sweep.
 */
#include "game/quizzes/Q6Box.h"

#include <algorithm>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Q6Box);

void Q6Box::Bind(Engine::Binder& b) {
    b.Field("ObjProgress", ObjProgress);
    b.Field("ObjMin", ObjMin);
    b.Field("ObjMax", ObjMax);
    b.Field("MAX_POSITION", MAX_POSITION);
    b.Field("MAX_PROGRESS", MAX_PROGRESS);
    b.Field("levelData", levelData);
    b.Method("MakeRunnableAgain", &Q6Box::MakeRunnableAgain);
    b.Method("Init", &Q6Box::Init);
}

void Q6Box::Start() {
    Level = 0;
    progress = 0;
    UpdateLevel();
    RestartSweep();
}

void Q6Box::Init() {
    Level = 0;
    progress = 0;
}

void Q6Box::UpdateLevel() {
    // A template with fewer widths than stages keeps its last one rather than read past the list.
    const float width = levelData.empty()
                            ? 0.0f
                            : static_cast<float>(levelData[std::min<std::size_t>(Level, levelData.size() - 1)]);
    // Half the width goes to each side of 50: a width of 30 gives 35 to 65, and 10 gives 45 to 55.
    // An empty list puts both ticks on 50.
    minProgress = 50 - width / 2;
    maxProgress = 50 + width / 2;
    PlaceTick(ObjMin.Get(), minProgress);
    PlaceTick(ObjMax.Get(), maxProgress);
}

void Q6Box::PlaceTick(Engine::SceneObject* tick, float level) const {
    if (tick) tick->transform.localPosition = {MAX_POSITION * level / 100, 0, tick->transform.localPosition.z};
}

void Q6Box::RestartSweep() {
    // A stopped sweep may still wait for its next frame; it must not run beside the new one.
    StopRoutine(sweep);
    sweep = StartRoutine(Sweep());
}

Engine::Routine Q6Box::Sweep() {
    float direction = 1;
    progress = 0;
    while (IsRunnable) {
        // A frame's step can overshoot an end, so the level is clamped and turned round before the
        // fill is drawn. With a frame of 0.02 s the step is 2: 99 becomes 101, is drawn as 100 and
        // then falls.
        if (progress > 100) {
            progress = 100;
            direction = -1;
        } else if (progress < 0) {
            progress = 0;
            direction = 1;
        }
        if (Engine::SceneObject* fill = ObjProgress.Get()) {
            fill->transform.localScale = {MAX_PROGRESS * progress / 100, 1, fill->transform.localScale.z};
        }
        progress += Engine::Time::DeltaTime() * direction * SPEED;
        co_await Engine::NextFrame();
    }
}

void Q6Box::OnPointerDown(const Engine::PointerEvent&) {
    if (!IsRunnable) return;
    if (minProgress <= progress && progress <= maxProgress)
        TapRight();
    else
        TapWrong();
}

void Q6Box::TapRight() {
    IsRunnable = false;
    Stick::Signals::Get<Q6TapRight>().Dispatch();
}

void Q6Box::TapWrong() {
    IsRunnable = false;
    Stick::Signals::Get<Q6TapWrong>().Dispatch();
}

bool Q6Box::IncrementLevel() {
    // MAX_LEVEL is the last stage's index, not a count: from 0 two calls succeed and the third
    // returns false.
    if (Level >= MAX_LEVEL) return false;
    ++Level;
    UpdateLevel();
    // Must be set before the restart, because a sweep that begins with the flag down ends at once.
    IsRunnable = true;
    RestartSweep();
    return true;
}

}  // namespace Vorlund::Brackwater
