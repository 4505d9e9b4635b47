// The remote configuration: the operator's server file, fetched and activated, and the cache
// file a later run starts from.
#include "fuzz/FuzzSupport.h"
#include "services/analytics/LocalRemoteConfigService.h"

using namespace Vorlund;
using Analytics::LocalRemoteConfigService;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Silence();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& folder = Fuzz::Scratch();
    std::filesystem::remove(folder / LocalRemoteConfigService::CACHE_FILE);
    Fuzz::WriteFile(folder / LocalRemoteConfigService::SERVER_FILE, data, size);
    {
        LocalRemoteConfigService service(folder);
        service.SetDeveloperMode(true);
        service.Fetch(std::chrono::seconds(0)).wait();
        service.Activate();
        (void)service.GetLong("fuzz");
        (void)service.GetDouble("fuzz");
    }
    // The same bytes as a cache file, as another run would find it.
    Fuzz::WriteFile(folder / LocalRemoteConfigService::CACHE_FILE, data, size);
    std::string error;
    if (auto stored = LocalRemoteConfigService::ReadStored(folder, error))
        for (const auto& [key, value] : stored->Active) (void)LocalRemoteConfigService::Format(value);
    LocalRemoteConfigService reopened(folder);
    reopened.Fetch(std::nullopt).wait();  // compares the stored fetch time with now
    reopened.Activate();
    (void)reopened.GetLong("fuzz");
    return 0;
}
