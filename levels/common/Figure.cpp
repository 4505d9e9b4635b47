/*
 * Small helpers that let a scene drive a skeleton without checking first that it exists. Play
 * replaces what runs on a track, Queue adds behind it, and Fade steps SetAlpha once a frame.
 */
#include "levels/common/Figure.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Vorlund::Brackwater::Level {

Engine::SkeletonAnimation* FigureOf(const Engine::SceneObject* object) {
    return object ? object->GetComponent<Engine::SkeletonAnimation>() : nullptr;
}

std::shared_ptr<Engine::TrackEntry> Play(Engine::SkeletonAnimation* figure, std::string_view name, bool loop,
                                         int track) {
    return figure ? figure->State().SetAnimation(track, name, loop) : nullptr;
}

std::shared_ptr<Engine::TrackEntry> Queue(Engine::SkeletonAnimation* figure, std::string_view name, bool loop,
                                          int track) {
    return figure ? figure->State().AddAnimation(track, name, loop) : nullptr;
}

void SetTimeScale(Engine::SkeletonAnimation* figure, float scale) {
    if (figure) figure->State().SetTimeScale(scale);
}

void SetAlpha(Engine::SkeletonAnimation* figure, float alpha) {
    if (!figure) return;
    // The current colour is read first so that only alpha changes and any tint stays.
    Engine::Color color = figure->GetColor();
    color.a = alpha;
    figure->SetColor(color);
}

Engine::Routine Fade(Engine::SkeletonAnimation* figure, bool in) {
    float t = 0;
    while (t <= FADE_TIME) {
        // The factor 0.5 maps the two seconds onto alpha 0 to 1: at t = 0.5 a fade in is at 0.25
        // and a fade out at 0.75. A null figure still takes the full time.
        SetAlpha(figure, (in ? t : FADE_TIME - t) * 0.5f);
        co_await Engine::NextFrame();
        t += Engine::Time::DeltaTime();
    }
}

}  // namespace Vorlund::Brackwater::Level
