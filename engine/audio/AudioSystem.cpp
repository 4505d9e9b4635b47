/*
 * Passes each step's time to the sources that registered themselves on being enabled.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"

namespace Vorlund::Engine {

AudioSystem::AudioSystem(World&) {}

void AudioSystem::Step(float dt) {
    components_.ForEach([dt](AudioSource& source) { source.Advance(dt); });
}

}  // namespace Vorlund::Engine
