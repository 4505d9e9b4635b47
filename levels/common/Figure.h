#pragma once
#include <memory>
#include <string_view>

#include "engine/anim/TrackEntry.h"
#include "engine/core/Routine.h"

namespace Vorlund::Engine {
class SceneObject;
class SkeletonAnimation;
}

namespace Vorlund::Brackwater::Level {

// Skeleton figures as the scenes drive them. A missing figure does nothing and returns null,
// which `co_await Engine::Done(...)` passes over in a frame.
// The figure drawn on an object (null for none).
Engine::SkeletonAnimation* FigureOf(const Engine::SceneObject* object);

std::shared_ptr<Engine::TrackEntry> Play(Engine::SkeletonAnimation* figure, std::string_view name, bool loop,
                                         int track = 0);
std::shared_ptr<Engine::TrackEntry> Queue(Engine::SkeletonAnimation* figure, std::string_view name, bool loop,
                                          int track = 0);
// Time scale of the whole figure: 0 freezes it, 0.33 or 0.5 slow it.
void SetTimeScale(Engine::SkeletonAnimation* figure, float scale);
inline void Freeze(Engine::SkeletonAnimation* figure) { SetTimeScale(figure, 0); }
void SetAlpha(Engine::SkeletonAnimation* figure, float alpha);

static constexpr float FADE_TIME = 2.0f;
// Fades the figure in (alpha t × 0.5) or out (alpha (2 − t) × 0.5) over two seconds.
Engine::Routine Fade(Engine::SkeletonAnimation* figure, bool in);

}  // namespace Vorlund::Brackwater::Level
