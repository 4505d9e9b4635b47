#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"

namespace Vorlund::Engine {

AudioSystem::AudioSystem(World&) {}

void AudioSystem::Step(float dt) {
    sources_.ForEach([dt](AudioSource& source) { source.Advance(dt); });
}

}  // namespace Vorlund::Engine
