#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Vorlund::Analytics {

// The activated values of the remote-configuration service, read by key. Called on the
// main thread; an implementation guards its values against activation on a worker thread.
class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;
    // Empty when the service holds no value of that kind under the key.
    virtual std::optional<int64_t> GetLong(std::string_view key) const = 0;
    virtual std::optional<double> GetDouble(std::string_view key) const = 0;
};

}  // namespace Vorlund::Analytics
