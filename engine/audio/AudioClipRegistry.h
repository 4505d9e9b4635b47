#pragma once
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace Vorlund::Engine {

// The clips known by name. Whoever makes the clips registers them at start; templates and
// scripts look them up here.
class AudioClipRegistry {
public:
    // Replaces a clip of the same name; sources playing the old one keep it.
    static void Register(AudioClipPtr clip);
    // Null when no clip has that name.
    static AudioClipPtr Find(std::string_view name);
    static void Clear();
};

}  // namespace Vorlund::Engine
