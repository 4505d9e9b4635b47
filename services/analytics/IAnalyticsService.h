#pragma once
#include <span>
#include <string_view>

#include "services/analytics/EventParameter.h"

namespace Vorlund::Analytics {

enum class DEPENDENCY_STATUS : int32_t { AVAILABLE = 0, UNAVAILABLE = 1 };

// What the game needs of an analytics platform. CheckAndFixDependencies and the start-up
// calls run as the wrapper's background work (a thread of their own on the desktop); events
// and properties come from the main thread.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    // Blocks until the platform has checked (and where it can, repaired) what it needs.
    virtual DEPENDENCY_STATUS CheckAndFixDependencies() = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void LogEvent(std::string_view name, std::span<const EventParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace Vorlund::Analytics
