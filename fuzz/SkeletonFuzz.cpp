// Skeleton rigs: parsed as the library loads them, then posed through every animation.
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonLibrary.h"
#include "fuzz/FuzzSupport.h"

using namespace Vorlund;
namespace fs = std::filesystem;

namespace {
constexpr float STEP = 1.0f / 30.0f;
// Four steps of 1/30 s pose about 0.13 s of each animation, which bounds the work per input.
constexpr int STEPS = 4;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Silence();
    // Beside the shipped rigs, so a fuzzed "base" can name one of them.
    const fs::path shipped = Engine::SkeletonLibrary::Root();
    // The shipped root was read above, before SetRoot replaces it with this folder.
    const fs::path folder = Fuzz::Scratch() / "skeletons";
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(shipped)) fs::create_symlink(entry.path(), folder / entry.path().filename());
    Engine::SkeletonLibrary::SetRoot(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The file name must match the name given to Parse below; each input overwrites the last one.
    Fuzz::WriteFile(Engine::SkeletonLibrary::Root() / "fuzzed.json", data, size);
    Engine::SkeletonData rig;
    try {
        rig = Engine::SkeletonLibrary::Parse("fuzzed");
    } catch (const Engine::SkeletonError&) {
        // A rejected rig is a normal result; another kind of exception is not caught here.
        return 0;
    }
    Engine::Skeleton skeleton(rig);
    Engine::AnimationState state(&rig, "fuzz");
    for (std::size_t i = 0; i < rig.animations.size(); ++i) {
        state.SetAnimation(0, rig.animations[i].name, true);
        // With animations A, B and C, A loops while B is queued on track 1, then B with C; the
        // last has no follower to queue.
        if (i + 1 < rig.animations.size()) state.AddAnimation(1, rig.animations[i + 1].name, false);
        for (int step = 0; step < STEPS; ++step) {
            state.Update(STEP);
            // Each step poses from rest, and the world transforms come last because they depend on
            // the applied pose.
            skeleton.SetToRestPose();
            state.Apply(skeleton);
            skeleton.UpdateWorldTransforms();
        }
    }
    return 0;
}
