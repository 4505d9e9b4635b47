#include "game/audio/SoundBank.h"

#include "engine/audio/AudioClipRegistry.h"
#include "game/audio/MusicLoops.h"
#include "game/audio/SoundEffects.h"

namespace Vorlund::Brackwater {

namespace {
std::string Prefixed(std::string_view folder, std::string_view name) {
    return name.empty() ? std::string() : std::string(folder) + "/" + std::string(name);
}
}  // namespace

std::string SoundBank::ClipName(SOUND_TYPE type) { return Prefixed("sound", SoundEffects::Name(type)); }

std::string SoundBank::ClipName(BACKGROUND_TYPE type) { return Prefixed("music", MusicLoops::Name(type)); }

Engine::AudioClipPtr SoundBank::Make(SOUND_TYPE type) {
    std::string name = ClipName(type);
    if (name.empty()) return nullptr;
    return std::make_shared<Engine::AudioClip>(name, [type, name] { return SoundEffects::Make(type, SAMPLE_RATE).ToClip(name); });
}

Engine::AudioClipPtr SoundBank::Make(BACKGROUND_TYPE type) {
    std::string name = ClipName(type);
    if (name.empty()) return nullptr;
    return std::make_shared<Engine::AudioClip>(name, [type, name] { return MusicLoops::Make(type, SAMPLE_RATE).ToClip(name); });
}

std::vector<Engine::AudioClipPtr> SoundBank::MakeAll() {
    std::vector<Engine::AudioClipPtr> clips;
    clips.reserve(SOUND_TYPE_COUNT + MusicLoops::TRACK_COUNT);
    for (int32_t value = 0; value < SOUND_TYPE_COUNT; ++value) clips.push_back(Make(static_cast<SOUND_TYPE>(value)));
    for (int32_t value = 0; value < MusicLoops::TRACK_COUNT; ++value)
        clips.push_back(Make(static_cast<BACKGROUND_TYPE>(value)));
    return clips;
}

void SoundBank::RegisterAll() {
    for (Engine::AudioClipPtr& clip : MakeAll()) Engine::AudioClipRegistry::Register(std::move(clip));
}

}  // namespace Vorlund::Brackwater
