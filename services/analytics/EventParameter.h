#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace Vorlund::Analytics {

// The kinds an event parameter is sent as; stored with the value, so the numbers never change.
enum class PARAMETER_KIND : int32_t { INTEGER = 0, FLOAT = 1, TEXT = 2 };

// One named, typed parameter of an event. The variant's alternatives follow PARAMETER_KIND.
struct EventParameter {
    std::string Name;
    std::variant<int64_t, double, std::string> Value;

    PARAMETER_KIND Kind() const { return static_cast<PARAMETER_KIND>(Value.index()); }
    bool operator==(const EventParameter&) const = default;
};

}  // namespace Vorlund::Analytics
