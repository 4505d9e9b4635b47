/*
 * Chainable calls that pass the sequence's id on to its TweenSystem; with no system they do
 * nothing and still return the handle.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/tween/TweenSystem.h"

namespace Vorlund::Engine {

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    // Ids belong to one system, so a tween from another is skipped without a message.
    if (system_ && tween.system_ == system_) system_->Append(id_, tween.id_, false);
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (system_ && tween.system_ == system_) system_->Append(id_, tween.id_, true);
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (system_) system_->AppendInterval(id_, seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    if (system_) system_->AppendCallback(id_, std::move(callback));
    return *this;
}

}  // namespace Vorlund::Engine
