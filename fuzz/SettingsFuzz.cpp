// Settings files: the shipped one and the player's override in the data folder.
#include "engine/platform/Settings.h"
#include "fuzz/FuzzSupport.h"

using namespace Vorlund;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Silence();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = Fuzz::Scratch() / "settings.json";
    Fuzz::WriteFile(file, data, size);
    Engine::Settings::Load(Engine::Settings::ShippedFile(), file);
    (void)Engine::Settings::Get("fuzz");
    return 0;
}
