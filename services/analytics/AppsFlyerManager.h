#pragma once
#include <memory>

namespace Vorlund::AppsFlyerNS {

class IAttributionService;

// Starts the install-attribution service; it offers nothing else. The developer key, the
// application id and the callback object's name are deployment settings.
class AppsFlyerManager {
public:
    // The first call creates the manager over the local service of the data folder, which starts it.
    static AppsFlyerManager& Instance();
    // Replaces the manager by one that starts this service (not owned). For tests and other platforms.
    static AppsFlyerManager& Install(IAttributionService& service);
    static void Reset();

    ~AppsFlyerManager();
    AppsFlyerManager(const AppsFlyerManager&) = delete;
    AppsFlyerManager& operator=(const AppsFlyerManager&) = delete;

private:
    AppsFlyerManager(IAttributionService& service, std::unique_ptr<IAttributionService> owned);

    std::unique_ptr<IAttributionService> owned;  // the local service when the manager made it
};

}  // namespace Vorlund::AppsFlyerNS
