/*
 * Turns achievement types into their names through a table, and recognises story endings by
 * searching that name.
 */
#include "framework/types/GameEnums.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace Vorlund::Brackwater {

namespace {
// Indexed by the enumerator's number, so the order here must match ARCHIVE_TYPE.
constexpr std::array<std::string_view, ARCHIVE_TYPE_COUNT> ARCHIVE_TYPE_NAMES = {
    "BACKDOOR_ENDING", "UP_ENDING", "HAPPY_ENDING", "PRISON_MASTER", "TRY_AND_TRY", "WHERE_AM_I",
    "TOLVANE",         "LUCKY_NUMBER", "SECRET_1",  "SECRET_2",      "WIN",
};
}

std::string_view ToString(ARCHIVE_TYPE type) {
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= ARCHIVE_TYPE_COUNT) return {};
    return ARCHIVE_TYPE_NAMES[static_cast<size_t>(index)];
}

bool IsStoryEnding(ARCHIVE_TYPE type) {
    std::string name(ToString(type));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // UP_ENDING is searched as "up_ending" and matches; a number outside the enumeration gives ""
    // and does not.
    return name.find("ending") != std::string::npos;
}

}  // namespace Vorlund::Brackwater
