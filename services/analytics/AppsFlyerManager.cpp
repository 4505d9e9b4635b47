/*
 * Starts install attribution from the constructor of a single manager, held in a file-local
 * pointer. Instance builds it over a local service it owns, Install over a service the caller
 * keeps alive, and Reset drops it so that the next Instance starts afresh.
 */
#include "services/analytics/AppsFlyerManager.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"
#include "services/analytics/LocalAttributionService.h"

namespace Vorlund::AppsFlyerNS {

using Engine::Settings;

namespace {
std::unique_ptr<AppsFlyerManager>& Current() {
    static std::unique_ptr<AppsFlyerManager> instance;
    return instance;
}
}  // namespace

AppsFlyerManager& AppsFlyerManager::Instance() {
    if (!Current()) {
        auto local = std::make_unique<LocalAttributionService>(Engine::DataFolder::File("attribution.json"));
        // Taken before the pointer is moved away; the object itself stays where it is.
        IAttributionService& service = *local;
        Current().reset(new AppsFlyerManager(service, std::move(local)));
    }
    return *Current();
}

AppsFlyerManager& AppsFlyerManager::Install(IAttributionService& service) {
    Current().reset();
    Current().reset(new AppsFlyerManager(service, nullptr));
    return *Current();
}

void AppsFlyerManager::Reset() { Current().reset(); }

AppsFlyerManager::AppsFlyerManager(IAttributionService& service, std::unique_ptr<IAttributionService> local)
    : owned(std::move(local)) {
    // Without a key the manager still exists, so later Instance calls do not try again.
    const std::string devKey = Settings::Get("attributionDevKey");
    if (devKey.empty()) {
        Engine::Log::Error("install attribution not started: the setting \"attributionDevKey\" is empty");
        return;
    }
    service.SetDevKey(devKey);
    service.SetAppId(Settings::Get("applicationId"));
    service.Start(devKey, Settings::Get("attributionCallbackObject"));
}

// Defined here because deleting the owned service needs its complete type, which the header only
// declares.
AppsFlyerManager::~AppsFlyerManager() = default;

}  // namespace Vorlund::AppsFlyerNS
