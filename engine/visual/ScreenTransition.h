#pragma once
#include "engine/core/World.h"

namespace Vorlund::Engine {

// The world's pending cross-fade: a window that opens asks for one, and the renderer
// fades the last picture of the window before it out over the new one.
class ScreenTransition final : public WorldSystem {
public:
    static constexpr FramePhase PHASE = FramePhase::Animation;
    static constexpr float MAX_SECONDS = 0.3f;  // never delays the player longer

    explicit ScreenTransition(World&) {}

    // Starts a cross-fade of `seconds` (at most MAX_SECONDS) at the next drawn frame.
    void CrossFade(float seconds);
    // Whether a cross-fade was asked for since the last call; the asking is then cleared.
    bool TakeRequest();
    // How much of the old picture still shows: 1 when the fade begins, 0 when it is over.
    float OldPictureAlpha() const;

    void Step(float dt) override;

private:
    bool requested_ = false;
    float duration_ = 0;
    float elapsed_ = 0;
};

}  // namespace Vorlund::Engine
