#pragma once
#include <chrono>
#include <future>
#include <optional>
#include <span>

#include "framework/remote/IRemoteValues.h"
#include "framework/remote/RemoteDefaults.h"

namespace Vorlund::Analytics {

// A remote-configuration platform: registered defaults, values fetched from the server, and the
// activated set that reads answer from. Fetched values take effect only at an activation.
class IRemoteConfigService : public IRemoteValues {
public:
    virtual void SetDefaults(std::span<const RemoteDefault> defaults) = 0;
    virtual void SetDeveloperMode(bool enabled) = 0;
    // Starts a fetch unless the last one is younger than the cache lifetime (the service's own
    // lifetime when none is given); the future is ready when it has finished or failed.
    virtual std::shared_future<void> Fetch(std::optional<std::chrono::seconds> cacheLifetime) = 0;
    // Makes the values of the last finished fetch the active ones.
    virtual void Activate() = 0;
};

}  // namespace Vorlund::Analytics
