#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Vorlund::Brackwater {

// The key that names an item in purchases, marks and slot chests: case id + "_" + item
// number, e.g. "0.2.0.0.1.2_3". It is a stored format.
std::string MakeItemKey(std::string_view caseId, int32_t itemId);

}  // namespace Vorlund::Brackwater
