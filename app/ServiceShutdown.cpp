/*
 * Does its work in the destructor, so the end of the owner's scope waits for the start-up, then
 * resets analytics, then attribution.
 */
#include "app/ServiceShutdown.h"

#include <chrono>

#include "services/analytics/AppsFlyerManager.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::App {

namespace {
constexpr std::chrono::milliseconds START_UP_GRACE{2000};
}

ServiceShutdown::~ServiceShutdown() {
    Analytics::GameAnalytics::Instance().WaitForStartUp(START_UP_GRACE);
    Analytics::GameAnalytics::Reset();
    AppsFlyerNS::AppsFlyerManager::Reset();
}

}  // namespace Vorlund::App
