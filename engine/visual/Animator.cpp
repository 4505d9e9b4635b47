/*
 * Plays named lists of sprite frames by time. Play looks a name up and hands its index to Enter,
 * which resets the clock and shows the first frame; Update then turns elapsed time into a frame
 * number, and ShowFrame writes that frame's image name to the renderer. Until a state is entered,
 * Current returns null and Update does nothing.
 */
#include "engine/visual/Animator.h"

#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/visual/Image.h"
#include "engine/visual/SpriteRenderer.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(Animator);

const AnimatorState* Animator::Current() const { return state_ < states.size() ? &states[state_] : nullptr; }

const std::string& Animator::CurrentState() const {
    // A reference is returned, so the empty result needs a string that outlives the call.
    static const std::string none;
    const AnimatorState* s = Current();
    return s ? s->name : none;
}

void Animator::Play(std::string_view state) {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return Enter(i);
    Log::Warning("animator on '{}': no state '{}'", Owner().name, state);
}

void Animator::Enter(std::size_t index) {
    state_ = index;
    frame_ = 0;
    elapsed_ = 0;
    finished_ = false;
    ShowFrame();
}

void Animator::Start() {
    // A state played before Start is kept rather than replaced by the default.
    if (Current() || states.empty()) return;
    if (defaultState.empty())
        Enter(0);
    else
        Play(defaultState);
}

void Animator::Update() {
    const AnimatorState* s = Current();
    if (!s || finished_ || s->frames.empty() || s->frameRate <= 0) return;
    elapsed_ += Time::DeltaTime();
    int count = static_cast<int>(s->frames.size());
    // With 4 frames at 12 a second, 0.3 s gives 3.6, so frame 3; 0.35 s gives 4.2, so frame 4,
    // which wraps to 0 or ends the state.
    int frame = static_cast<int>(std::floor(elapsed_ * s->frameRate));
    if (frame >= count && !s->loop) {
        finished_ = true;
        if (!s->next.empty()) {
            Play(s->next);  // an unknown next state holds the last frame
            // Enter clears finished_, so false here means the next state was entered and already
            // shows its first frame.
            if (!finished_) return;
        }
        frame = count - 1;
    }
    frame %= count;
    if (frame != frame_) {
        frame_ = frame;
        ShowFrame();
    }
}

void Animator::ShowFrame() const {
    const AnimatorState* s = Current();
    if (!s || s->frames.empty()) return;
    const std::string& sprite = s->frames[static_cast<std::size_t>(frame_)];
    if (auto* renderer = GetComponent<SpriteRenderer>())
        renderer->sprite = sprite;
    else if (auto* image = GetComponent<Image>())
        image->sprite = sprite;
}

void Animator::Bind(Binder& b) {
    b.Field("states", states);
    b.Field("defaultState", defaultState);
}

}  // namespace Vorlund::Engine
