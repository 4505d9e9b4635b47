#pragma once
#include "engine/core/Routine.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
}

namespace Vorlund::Brackwater::Level {

// The hero steps out of a portal that another chapter's gun opened: after a moment he fades
// in beside it, then the portal closes. Lasts 6 s; the caller goes on from there.
inline constexpr float PORTAL_ARRIVAL_WAIT = 3.0f;
inline constexpr float PORTAL_CLOSE_WAIT = 0.5f;
Engine::Routine PortalArrival(Engine::SkeletonAnimation* stickManPortal, Engine::SkeletonAnimation* portal);

}  // namespace Vorlund::Brackwater::Level
