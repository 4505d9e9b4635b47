// Templates: parsed and checked as --check-content does, then opened in a world and played
// for a few frames as --open does. The fuzzed template sits beside the shipped ones, so its
// includes reach real parts.
#include "engine/content/Binder.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "fuzz/FuzzSupport.h"

using namespace Vorlund;
namespace fs = std::filesystem;

namespace {
constexpr int FRAMES = 3;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Silence();
    (void)Fuzz::Scratch();
    const fs::path shipped = Engine::TemplateLibrary::Root();
    const fs::path folder = Fuzz::Scratch() / "templates";
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(shipped)) fs::create_symlink(entry.path(), folder / entry.path().filename());
    Engine::TemplateLibrary::SetRoot(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::WriteFile(Engine::TemplateLibrary::Root() / "Fuzzed.json", data, size);
    std::unique_ptr<Engine::Template> parsed;
    try {
        parsed = Engine::TemplateLibrary::Parse("Fuzzed");
    } catch (const Engine::TemplateError& e) {
        return 0;
    }
    Engine::ManualClock clock;
    Engine::Clock::Install(&clock);
    {
        Engine::World world;
        world.AdvanceClockWithTime(&clock);
        if (parsed->Instantiate(world))
            for (int frame = 0; frame < FRAMES; ++frame) world.Tick(Engine::World::FIXED_STEP);
        world.SendApplicationQuit();
    }
    Engine::Clock::Install(nullptr);
    return 0;
}
