/*
 * Gives callers one process-wide backend through an unowned pointer, so an installed backend must
 * stay alive while in use.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/NullAudioBackend.h"

namespace Vorlund::Engine {

namespace {
AudioBackend* installed = nullptr;
}

AudioBackend& AudioBackend::Current() {
    static NullAudioBackend fallback;
    return installed ? *installed : fallback;
}

void AudioBackend::Install(AudioBackend* backend) { installed = backend; }

}  // namespace Vorlund::Engine
