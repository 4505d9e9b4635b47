#pragma once
#include "framework/signals/AVorEvent.h"

namespace Vorlund::Ads {

// An event owned by an object (the ad manager, a mediation service) rather than the signal
// registry, with the same listener rules as the signals.
template <typename T = void>
class AdEvent final : public Stick::AVorEvent<T> {
public:
    AdEvent() = default;
};

}  // namespace Vorlund::Ads
