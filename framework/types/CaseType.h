#pragma once
#include <cstdint>

namespace Vorlund::Stick {

// How the controller computes the target of a case switch request.
enum class CASE_TYPE : int32_t { NONE = 0, SLOT_FORWARD = 1, SLOT_BACKWORD = 2, COMBINE = 3 };

}  // namespace Vorlund::Stick
