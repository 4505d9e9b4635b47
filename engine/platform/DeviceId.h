#pragma once
#include <string>

namespace Vorlund::Engine {

// This install's unique identifier: a random UUID (version 4) made on first use and kept in
// <data>/device_id, apart from the profile store, so that a reset of the player's data keeps it.
class DeviceId {
public:
    // The id of the current data folder; made (and saved) when the folder has none or a damaged one.
    static std::string Get();
    // A fresh random UUID v4 in its 36-character text form.
    static std::string NewUuid();
    static bool IsUuid(const std::string& text);
};

}  // namespace Vorlund::Engine
