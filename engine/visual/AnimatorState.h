#pragma once
#include <string>
#include <vector>

#include "engine/content/Binder.h"

namespace Vorlund::Engine {

// One named state of a sprite Animator: its frames (image names) shown at a frame rate.
struct AnimatorState {
    std::string name;
    std::vector<std::string> frames;
    float frameRate = 12;  // frames per second
    bool loop = true;
    std::string next;  // entered when a state that does not loop ends; empty holds the last frame

    void Bind(Binder& b) {
        b.Field("name", name);
        b.Field("frames", frames);
        b.Field("frameRate", frameRate);
        b.Field("loop", loop);
        b.Field("next", next);
    }
};

}  // namespace Vorlund::Engine
