#pragma once
#include <memory>

#include "engine/anim/TrackEntry.h"
#include "engine/core/Routine.h"

namespace Vorlund::Engine {

// `co_await Done(entry)`: resumes in the first frame after the entry completed (a loop: its
// first pass) or ended (replaced, cleared, skeleton gone), so a routine never waits forever on
// an animation that was cut short. A null entry (an unknown animation) resumes next frame.
detail::WaitAwaiter Done(std::shared_ptr<TrackEntry> entry);

}  // namespace Vorlund::Engine
