#pragma once
#include <cstdint>

namespace Vorlund::Stick {

// DEBUG lets plain log messages through; INFO keeps only warnings and worse.
enum class LogLevel : int32_t { DEBUG = 0, INFO = 1 };

}  // namespace Vorlund::Stick
