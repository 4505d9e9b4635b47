#include "game/audio/SoundBank.h"

#include <memory>

#include "engine/audio/AudioClipRegistry.h"
#include "engine/platform/BackgroundWork.h"
#include "game/audio/MusicLoops.h"
#include "game/audio/SoundEffects.h"

namespace Vorlund::Brackwater {

namespace {
// The tracks whose clips exist but are not made yet, the next one to make first.
std::vector<std::weak_ptr<MusicLoops::Maker>>& Unmade() {
    static std::vector<std::weak_ptr<MusicLoops::Maker>> makers;
    return makers;
}

void ForgetMade() {
    std::erase_if(Unmade(), [](const std::weak_ptr<MusicLoops::Maker>& maker) {
        auto alive = maker.lock();
        return !alive || alive->Done();
    });
}

// On a thread of its own a track is made at once, in turns that let a player who wants it
// first finish it; where jobs share the main thread, a turn a job, the rest queued after it.
void MakeInBackground(std::shared_ptr<MusicLoops::Maker> maker) {
    using Engine::BackgroundWork;
    BackgroundWork::Start([maker] {
        bool done = maker->Step(SoundBank::NOTES_PER_TURN);
        while (!done && BackgroundWork::Mode() == BackgroundWork::MODE::THREADS) done = maker->Step(SoundBank::NOTES_PER_TURN);
        if (!done) MakeInBackground(maker);
    });
}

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
    auto maker = std::make_shared<MusicLoops::Maker>(type, SAMPLE_RATE);
    ForgetMade();
    Unmade().push_back(maker);
    return std::make_shared<Engine::AudioClip>(name, [maker, name] { return maker->Finish().ToClip(name); });
}

void SoundBank::PrepareMusic() {
    ForgetMade();
    for (const std::weak_ptr<MusicLoops::Maker>& maker : Unmade())
        if (auto alive = maker.lock()) MakeInBackground(std::move(alive));
    Unmade().clear();
}

void SoundBank::Prepare(BACKGROUND_TYPE type) {
    // Asking for the length makes a clip that has not been made yet.
    if (Engine::AudioClipPtr clip = Engine::AudioClipRegistry::Find(ClipName(type))) clip->Length();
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

void SoundBank::StartUp() {
    RegisterAll();
    Prepare(BACKGROUND_TYPE::BG_HOME);
    PrepareMusic();
}

}  // namespace Vorlund::Brackwater
