#pragma once
#include <cstdint>
#include <optional>

namespace Vorlund::Engine {
class Component;
}

namespace Vorlund::Brackwater::Level {

// The variant the script's window was opened with (the previous case's Variant); nothing
// when it was opened without properties (a jump, a test).
std::optional<int32_t> WindowVariant(const Engine::Component& script);

}  // namespace Vorlund::Brackwater::Level
