#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Vorlund::Brackwater {

// Separates the case id from the item number in item keys (and the fields of fail info).
inline constexpr char ITEM_KEY_DEVIDER = '_';

// The key that names an item in purchases, marks and slot chests: case id + "_" + item
// number, e.g. "0.2.0.0.1.2_3". It is a stored format.
std::string MakeItemKey(std::string_view caseId, int32_t itemId);

}  // namespace Vorlund::Brackwater
