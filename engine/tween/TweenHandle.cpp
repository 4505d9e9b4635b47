/*
 * Forwards a script's calls to the tween behind an id, looking the data up anew each time because
 * the slot may have been released in between. Timing, pausing and killing pass through Editable,
 * which turns away tweens inside a sequence; SetEase and OnComplete use Data and still work on
 * those.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/tween/TweenData.h"
#include "engine/tween/TweenSystem.h"

namespace Vorlund::Engine {

TweenHandle::TweenHandle(TweenSystem* system, TweenId id) : system_(system), id_(id) {}

TweenData* TweenHandle::Data() const { return system_ ? system_->Find(id_) : nullptr; }

TweenData* TweenHandle::Editable(const char* operation) const {
    TweenData* t = Data();
    if (t && t->parent != NO_TWEEN) {
        system_->Warn(fmt::format("{} ignored: the tween is driven by its sequence", operation));
        return nullptr;
    }
    return t;
}

bool TweenHandle::IsActive() const { return Data() != nullptr; }

bool TweenHandle::IsPlaying() const {
    const TweenData* t = Data();
    // The parent's flag decides here. One step up is enough, as Append refuses to nest sequences.
    if (t && t->parent != NO_TWEEN) t = system_->pool_[t->parent].get();
    return t && !t->paused;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenData* t = Data()) {
        if (t->kind == TweenKind::Sequence) system_->Warn("SetEase ignored: a sequence runs on linear time");
        else t->ease = ease;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenData* t = Editable("SetDelay")) t->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (TweenData* t = Editable("SetLoops")) {
        // So -5 becomes -1, and 0 becomes 1.
        t->loops = count < 0 ? -1 : std::max(count, 1);
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (TweenData* t = Data()) t->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Pause() {
    if (TweenData* t = Editable("Pause")) t->paused = true;
}

void TweenHandle::Play() {
    if (TweenData* t = Editable("Play")) t->paused = false;
}

void TweenHandle::Kill(bool complete) {
    // Killing a child alone would free a slot that its sequence's steps still index.
    if (Editable("Kill")) system_->Kill(id_, complete);
}

}  // namespace Vorlund::Engine
