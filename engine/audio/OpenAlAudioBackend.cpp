#include "engine/audio/OpenAlAudioBackend.h"

#if defined(__EMSCRIPTEN__)
// The browser's OpenAL has no extension header and no loopback device; it takes float samples.
#define AL_FORMAT_MONO_FLOAT32 0x10010
// web/audio.js: browsers start sound suspended until the player touches the page.
extern "C" void tollybrook_audio_resume_on_gesture(ALCcontext* context);
#else
#include <AL/alext.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

#if defined(__linux__)
#include <alsa/asoundlib.h>

#include <cstdlib>

namespace {
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
}  // namespace
#endif

namespace Vorlund::Engine {

#if !defined(__EMSCRIPTEN__)
namespace {

// The loopback entry points are an extension, reached through alcGetProcAddress.
struct LoopbackApi {
    LPALCLOOPBACKOPENDEVICESOFT open = nullptr;
    LPALCISRENDERFORMATSUPPORTEDSOFT supports = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;

    static const LoopbackApi& Get() {
        static const LoopbackApi api = [] {
            LoopbackApi a;
            if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return a;
            a.open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
            a.supports = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
                alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
            a.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
            return a;
        }();
        return api;
    }
    bool Available() const { return open && supports && render; }
};

}  // namespace
#endif

OpenAlAudioBackend::OpenAlAudioBackend(ALCdevice* device, ALCcontext* context, bool loopback)
    : device_(device), context_(context), loopback_(loopback) {}

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::WithContext(ALCdevice* device, const ALCint* attributes,
                                                                    bool loopback) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    std::unique_ptr<OpenAlAudioBackend> backend(new OpenAlAudioBackend(device, context, loopback));
    backend->MakeCurrent();
    return backend;
}

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::OpenDefault() {
#if defined(__linux__)
    // Without a sound card the sound libraries print lines of their own that mean nothing to a
    // player; the one warning of Choose says what matters. A level set by the user still wins.
    snd_lib_error_set_handler(QuietAlsa);
    setenv("ALSOFT_LOGLEVEL", "0", 0);
#endif
    ALCdevice* device = alcOpenDevice(nullptr);
    std::unique_ptr<OpenAlAudioBackend> backend = device ? WithContext(device, nullptr, false) : nullptr;
#if defined(__EMSCRIPTEN__)
    if (backend) tollybrook_audio_resume_on_gesture(backend->context_);
#endif
    return backend;
}

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::OpenLoopback(int sampleRate) {
#if defined(__EMSCRIPTEN__)
    (void)sampleRate;
    return nullptr;
#else
    const LoopbackApi& api = LoopbackApi::Get();
    if (!api.Available()) return nullptr;
    ALCdevice* device = api.open(nullptr);
    if (!device) return nullptr;
    if (!api.supports(device, sampleRate, ALC_MONO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        return nullptr;
    }
    // No limiter and no HRTF: what is rendered is the plain mix, so levels can be compared.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,            sampleRate,    ALC_HRTF_SOFT,        ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,     0};
    return WithContext(device, attributes, true);
#endif
}

std::unique_ptr<AudioBackend> OpenAlAudioBackend::Choose(const Opener& open) {
    if (std::unique_ptr<OpenAlAudioBackend> backend = open()) return backend;
    Log::Warning("no sound device could be opened; the game runs without sound");
    return std::make_unique<NullAudioBackend>();
}

// Sources must go before the buffers they play, and both before their context.
OpenAlAudioBackend::~OpenAlAudioBackend() {
    MakeCurrent();
    for (auto& [voice, clip] : voices_) {
        ALuint source = voice;
        alDeleteSources(1, &source);
    }
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

// Several backends may exist at once (a test beside the game's own), each with its context.
void OpenAlAudioBackend::MakeCurrent() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

VoiceId OpenAlAudioBackend::CreateVoice() {
    MakeCurrent();
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR || source == 0) {
        if (!warnedNoSource_) Log::Warning("OpenAL has no sound source left; further sounds stay silent");
        warnedNoSource_ = true;
        return 0;
    }
    // Game sound is not placed in space: every voice plays at the listener.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    voices_.emplace(source, nullptr);
    return source;
}

void OpenAlAudioBackend::DestroyVoice(VoiceId voice) {
    if (!Has(voice)) return;
    MakeCurrent();
    ALuint source = voice;
    alDeleteSources(1, &source);
    voices_.erase(voice);
}

void OpenAlAudioBackend::SetClip(VoiceId voice, AudioClipPtr clip) {
    if (!Has(voice)) return;
    MakeCurrent();
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    voices_[voice] = std::move(clip);
}

void OpenAlAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (!Has(voice)) return;
    MakeCurrent();
    alSourcef(voice, AL_GAIN, volume);
}

void OpenAlAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (!Has(voice)) return;
    MakeCurrent();
    alSourcef(voice, AL_PITCH, std::abs(pitch));
}

void OpenAlAudioBackend::SetLoop(VoiceId voice, bool loop) {
    if (!Has(voice)) return;
    MakeCurrent();
    alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioBackend::Play(VoiceId voice) {
    if (!Has(voice)) return;
    MakeCurrent();
    alSourceRewind(voice);
    alSourcePlay(voice);
}

void OpenAlAudioBackend::Stop(VoiceId voice) {
    if (!Has(voice)) return;
    MakeCurrent();
    alSourceRewind(voice);
}

bool OpenAlAudioBackend::IsPlaying(VoiceId voice) const {
    if (!Has(voice)) return false;
    MakeCurrent();
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float OpenAlAudioBackend::Position(VoiceId voice) const {
    if (!Has(voice)) return 0;
    MakeCurrent();
    ALfloat seconds = 0;
    alGetSourcef(voice, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlAudioBackend::Render(std::span<float> out) {
#if !defined(__EMSCRIPTEN__)
    if (loopback_) {
        LoopbackApi::Get().render(device_, out.data(), static_cast<ALCsizei>(out.size()));
        return;
    }
#endif
    std::fill(out.begin(), out.end(), 0.0f);
}

ALuint OpenAlAudioBackend::BufferFor(const AudioClipPtr& clip) {
    if (!clip || clip->SampleRate() <= 0) return 0;
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end() && !it->second.clip.expired()) return it->second.name;

    DropUnusedBuffers();
    // OpenAL Soft takes float samples as they are (AL_EXT_FLOAT32).
    const bool floats = clip->Format() == SampleFormat::FLOAT32;
    const void* data = floats ? static_cast<const void*>(clip->FloatSamples().data()) : clip->Pcm16Samples().data();
    const std::size_t bytes = floats ? clip->FloatSamples().size_bytes() : clip->Pcm16Samples().size_bytes();
    if (bytes == 0) return 0;

    alGetError();
    ALuint name = 0;
    alGenBuffers(1, &name);
    alBufferData(name, floats ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_MONO16, data, static_cast<ALsizei>(bytes),
                 clip->SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("audio clip \"{}\" could not be given to OpenAL; it stays silent", clip->Name());
        alDeleteBuffers(1, &name);
        return 0;
    }
    buffers_[clip.get()] = Buffer{clip, name};
    return name;
}

// A buffer whose clip is gone is on no source: every voice holds the clip it plays.
void OpenAlAudioBackend::DropUnusedBuffers() {
    std::erase_if(buffers_, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.name);
        return true;
    });
}

}  // namespace Vorlund::Engine
