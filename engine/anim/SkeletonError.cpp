/*
 * Builds the what() text from file and reason first, then moves both into the fields.
 */
#include "engine/anim/SkeletonError.h"

#include <fmt/format.h>

namespace Vorlund::Engine {

SkeletonError::SkeletonError(std::string file, std::string reason)
    : std::runtime_error(fmt::format("Invalid skeleton: {}: {}", file, reason)),
      file_(std::move(file)),
      reason_(std::move(reason)) {}

}  // namespace Vorlund::Engine
