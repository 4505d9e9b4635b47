/*
 * Waits by polling the entry's state; the lambda shares ownership of the entry meanwhile.
 */
#include "engine/anim/Done.h"

namespace Vorlund::Engine {

detail::WaitAwaiter Done(std::shared_ptr<TrackEntry> entry) {
    return WaitUntil([entry = std::move(entry)] { return !entry || entry->IsComplete() || entry->IsEnded(); });
}

}  // namespace Vorlund::Engine
