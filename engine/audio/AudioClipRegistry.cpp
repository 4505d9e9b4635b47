/*
 * Keeps one process-wide map from name to clip, sharing ownership with whoever holds a clip.
 */
#include "engine/audio/AudioClipRegistry.h"

#include <functional>
#include <map>
#include <string>

namespace Vorlund::Engine {

namespace {
// Built on first call, so it exists even for a caller running during static initialisation.
// std::less<> allows lookup by string_view.
std::map<std::string, AudioClipPtr, std::less<>>& Clips() {
    static std::map<std::string, AudioClipPtr, std::less<>> clips;
    return clips;
}
}  // namespace

void AudioClipRegistry::Register(AudioClipPtr clip) {
    if (!clip) return;
    std::string name = clip->Name();
    Clips()[std::move(name)] = std::move(clip);
}

AudioClipPtr AudioClipRegistry::Find(std::string_view name) {
    auto it = Clips().find(name);
    return it == Clips().end() ? nullptr : it->second;
}

void AudioClipRegistry::Clear() { Clips().clear(); }

}  // namespace Vorlund::Engine
